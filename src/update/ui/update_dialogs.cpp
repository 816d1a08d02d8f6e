#include "update/ui/update_dialogs.h"

#include <QApplication>

#include "platform/prompt/prompter.h"
#include "update/ui/update_download_dialog.h"
#include "update/ui/update_address_dialog.h"
#include "update/update_app.h"

namespace vexa::update {

namespace {

// The start-up check runs before the main window exists, so its dialogs have no owner.
class QtUpdateUi final : public UpdateUi {
 public:
  int askUpdateUrl() override {
    UpdateAddressDialog dialog(nullptr);
    return prompter().runModal(dialog);
  }
  void offerDownload(UpdateCheckConnection& http, const std::string& file, std::uint64_t size) override {
    UpdateDownloadDialog dialog(nullptr);
    dialog.setSetupFileName(file);
    dialog.setConnection(http);
    dialog.setFileSize(size);
    prompter().runModal(dialog);
  }
  void yield() override { QApplication::processEvents(); }
};

}  // namespace

void installUpdateDialogs() {
  static QtUpdateUi ui;
  setUpdateUi(&ui);
}

}  // namespace vexa::update
