#pragma once
// The wait window of every transfer of the update subsystem (the start-up check, its download,
// the update window's connect, listing and download): a caption, one line and Cancel, through
// the Prompter. The connection asks cancelled() at least ten times a second while a request
// runs, so Cancel ends the transfer within that time; the owner window's close calls cancel()
// for the same end.
#include <memory>
#include <string>

#include "platform/prompt/prompter.h"

namespace vexa::update {

class TransferWait {
 public:
  // Opens the window when none is open; a newly opened window starts uncancelled.
  void open(const std::string& caption, const std::string& line);
  // Closes the window; cancelled() keeps its answer until the next open.
  void close();
  bool isOpen() const { return window_ != nullptr; }
  // Ends the running transfer as Cancel does (the owner window was closed).
  void cancel() { cancelled_ = true; }
  // True once Cancel was pressed (or cancel() called) since the window opened.
  bool cancelled();

  // Opens the window for one step and closes it at the end of the scope, unless it was open
  // already (then the step runs under the window that stands).
  class Scope {
   public:
    Scope(TransferWait& wait, const std::string& caption, const std::string& line);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TransferWait& wait_;
    bool opened_;
  };

 private:
  std::unique_ptr<Progress> window_;
  bool cancelled_ = false;
};

}  // namespace vexa::update
