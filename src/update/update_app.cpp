/*
 * Keeps the update address and the one UpdateUi that the start-up check uses. A silent UpdateUi
 * answers 0 and offers nothing until the window layer installs its own.
 */
#include "update/update_app.h"

#include "update/profile_functions.h"
#include "update/update_texts.h"

namespace vexa::update {

namespace {

class SilentUi final : public UpdateUi {
 public:
  int askUpdateUrl() override { return 0; }
  void offerDownload(UpdateCheckConnection&, const std::string&, std::uint64_t) override {}
};

SilentUi silent;
UpdateUi* current = &silent;

}  // namespace

bool UpdateApp::updateUrl(std::string_view address) {
  url_ = withoutTrailingSlash(address);
  return putProfileString(kUpdateSection, kUpdateKey, kUpdateIni, url_);
}

UpdateApp& updateApp() {
  static UpdateApp app;
  return app;
}

UpdateUi& updateUi() { return *current; }

UpdateUi* setUpdateUi(UpdateUi* ui) {
  // The silent one is reported as nullptr, so passing the returned value back to setUpdateUi
  // restores it as well.
  UpdateUi* previous = current == &silent ? nullptr : current;
  current = ui ? ui : &silent;
  return previous;
}

bool runPendingEvents() {
  updateUi().yield();
  return true;
}

}  // namespace vexa::update
