/*
 * Opens and closes the cancellable wait window through the prompter and latches a Cancel press
 * into cancelled_. Scope opens the window only when none stands and closes only what it opened.
 */
#include "update/transfer_wait.h"

namespace vexa::update {

void TransferWait::open(const std::string& caption, const std::string& line) {
  if (window_) return;
  cancelled_ = false;
  window_ = prompter().startCancellableWait(caption, line);
}

void TransferWait::close() {
  // The stop request is read once more before the window goes, so a late Cancel is kept.
  cancelled();
  window_.reset();
}

bool TransferWait::cancelled() {
  if (window_ && window_->stopRequested()) cancelled_ = true;
  return cancelled_;
}

TransferWait::Scope::Scope(TransferWait& wait, const std::string& caption, const std::string& line)
    : wait_(wait), opened_(!wait.isOpen()) {
  if (opened_) wait_.open(caption, line);
}

TransferWait::Scope::~Scope() {
  if (opened_) wait_.close();
}

}  // namespace vexa::update
