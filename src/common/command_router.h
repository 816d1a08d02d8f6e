#pragma once
// Dispatch of the main window's commands by name. Menu items, toolbar buttons, accelerators
// and navigation items all name a command; each subsystem registers a handler for the names
// it serves (`registerCommands`), and every command goes through dispatch().
//
// The busy guard: while a command runs (a solve with its progress window, a modal dialog, a
// requirement model) the event loop keeps running, so the user could reach another command
// that closes or replaces the active problem under the running one. dispatch() refuses every
// command while another is running or a modal box is open (a window's own step may ask in a
// modal box outside any command), and any long step outside a command (an entry window's own
// solve) marks itself busy with a BusyScope.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// True while a command or another marked step runs, or while a modal box or dialog is on the
// screen: a command reached then (through the accessibility interface, or queued before the
// box opened) would pull away what the code that waits on the box works on.
bool shellBusy();

// Tells whether a modal box or dialog is on the screen; the window layer installs it (none
// installed: never).
void setModalProbe(std::function<bool()> probe);

// Marks the program busy for its lifetime; scopes nest.
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

// The status-bar text shown when a command is refused because another one runs.
inline constexpr const char* kBusyText = "A process is running. Please wait until it ends...";

// Box shown by the commands whose window comes with a later version of the program.
inline constexpr const char* kNotAvailableText = "This command is not available in this version.";
inline constexpr const char* kNotAvailableCaption = "Info...";
void showNotAvailable();

class CommandRouter {
 public:
  using Handler = std::function<void()>;
  enum class Outcome { Ran, Busy, Unknown };

  void add(std::string symbol, Handler handler);
  bool has(std::string_view symbol) const;
  std::vector<std::string> symbols() const;

  // Runs the handler of that name. Refused (Busy, with a status-bar text) while another
  // command or a marked step runs; Unknown when no handler has the name (nothing happens).
  Outcome dispatch(std::string_view symbol);

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace vexa
