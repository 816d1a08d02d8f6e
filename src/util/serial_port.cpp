// SerialPort over termios, poll and an event-watch thread.
#include "util/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <system_error>

namespace vexa {

namespace {

using Clock = std::chrono::steady_clock;

// Pairs a numeric rate with its termios speed constant.
struct Speed {
  std::uint32_t rate;
  speed_t speed;
};
// The rates a terminal knows. 14400, 56000, 128000 and 256000 have no terminal speed.
constexpr std::array<Speed, 15> kSpeeds = {{{0, B0},
                                            {50, B50},
                                            {75, B75},
                                            {110, B110},
                                            {150, B150},
                                            {300, B300},
                                            {600, B600},
                                            {1200, B1200},
                                            {2400, B2400},
                                            {4800, B4800},
                                            {9600, B9600},
                                            {19200, B19200},
                                            {38400, B38400},
                                            {57600, B57600},
                                            {115200, B115200}}};

// The rates a user may assign (57600 and 115200 are not among them).
constexpr std::array<std::uint32_t, 13> kAcceptedRates = {110,   300,   600,   1200,  2400,
                                                          4800,  9600,  14400, 19200, 38400,
                                                          56000, 128000, 256000};

// Gives nothing for a rate without a constant, such as 14400; protocolRecord then fails with
// EINVAL.
std::optional<speed_t> speedOf(std::uint32_t rate) {
  for (const Speed& s : kSpeeds)
    if (s.rate == rate) return s.speed;
  return std::nullopt;
}

// An unknown speed gives rate 0.
std::uint32_t rateOf(speed_t speed) {
  for (const Speed& s : kSpeeds)
    if (s.speed == speed) return s.rate;
  return 0;
}

// "COMn" names the n-th serial port; any other text is a device path as it stands.
std::string devicePath(std::string_view device) {
  // "com3" becomes "/dev/ttyS2". "COM0", "COM", "COMx" and numbers above 1000 stay as given.
  if (device.size() > 3 && std::toupper(static_cast<unsigned char>(device[0])) == 'C' &&
      std::toupper(static_cast<unsigned char>(device[1])) == 'O' &&
      std::toupper(static_cast<unsigned char>(device[2])) == 'M') {
    unsigned n = 0;
    for (std::size_t i = 3; i < device.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(device[i]))) return std::string(device);
      n = n * 10 + static_cast<unsigned>(device[i] - '0');
      // The cap stops a long run of digits from overflowing n.
      if (n > 1000) return std::string(device);
    }
    if (n >= 1) return "/dev/ttyS" + std::to_string(n - 1);
  }
  return std::string(device);
}

// Milliseconds left until `deadline`, for poll; -1 waits without limit.
int msLeft(const std::optional<Clock::time_point>& deadline) {
  if (!deadline) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
  // The wait is capped at 2^30 ms so it fits an int. A deadline that has passed gives 0, which
  // callers treat as "stop waiting".
  return left.count() <= 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 1 << 30));
}

std::optional<Clock::time_point> totalDeadline(std::uint32_t multiplier, std::uint32_t constant,
                                               std::size_t count) {
  // Both zero means no total time-out. Otherwise, multiplier 10, constant 100 and count 5 give a
  // deadline 150 ms from now.
  if (multiplier == 0 && constant == 0) return std::nullopt;
  const auto ms = static_cast<long long>(multiplier) * static_cast<long long>(count) + constant;
  return Clock::now() + std::chrono::milliseconds(ms);
}

}  // namespace

// The watch block lives on the heap, and the watch thread refers to it.
SerialPort::SerialPort(Notifier owner) : owner_(std::move(owner)), watch_(std::make_unique<WatchBlock>()) {}

SerialPort::~SerialPort() {
  // The watch is stopped before the descriptor is closed, so the thread no longer waits on it.
  stopEventWatch();
  if (watchThread_.joinable()) watchThread_.join();  // a stop the port refused: end it anyway
  if (hcomm_ != kNoPort) closeDescriptor();
}

// Records the text and code of the last failure; callers then return false or a short result.
void SerialPort::fail(const char* text, int code) {
  errorDesc_ = text;
  errorCode_ = static_cast<std::uint32_t>(code);
}

void SerialPort::closeWatchDescriptors() {
  WatchBlock& b = *watch_;
  if (b.epollFd >= 0) ::close(b.epollFd);
  if (b.wakeFd >= 0) ::close(b.wakeFd);
  // Setting both to -1 makes a second call close nothing.
  b.epollFd = -1;
  b.wakeFd = -1;
}

// Releases the descriptor without the flush or error report of closePort, where the port must go
// whatever happens.
void SerialPort::closeDescriptor() {
  ::close(hcomm_);
  hcomm_ = kNoPort;
  open_ = false;
}

bool SerialPort::openPort(std::string_view device) {
  if (hcomm_ != kNoPort) {
    // An open port is closed first; if the orderly close fails, the descriptor is dropped anyway.
    if (!closePort()) closeDescriptor();
  }
  const std::string path = devicePath(device);
  // Opened without blocking, so read and write return at once and the time-outs are kept with
  // poll.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    fail("CreateFile failed in Open.", errno);
    open_ = false;
    return false;
  }
  // One user of a port at a time, also within this program.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved before close can change it.
    const int code = errno;
    ::close(fd);
    fail("CreateFile failed in Open.", code);
    open_ = false;
    return false;
  }
  hcomm_ = fd;
  // readLineSettings runs before the setters because it overwrites line_. The setters then give
  // 9600 baud, no parity, 8 bits and one stop bit, and applyLineSettings sends them.
  const bool ok = [&] {
    if (!discardQueues()) return false;
    timeouts_ = {kMaxTimeout, 500, 1000, 0, 1000};
    if (!applyTimeouts()) return false;
    if (!readLineSettings()) return false;
    baudRate(9600);
    parity(0);
    byteSize(8);
    stopBits(0);
    return applyLineSettings();
  }();
  if (!ok) {
    closeDescriptor();  // no half-open port
    return false;
  }
  open_ = true;
  return true;
}

// Gives false when no port is open. The event watch stops before the close, and the flush result
// is not checked.
bool SerialPort::closePort() {
  if (hcomm_ == kNoPort) return false;
  if (eventsEnabled_) stopEventWatch();
  discardQueues();
  if (::close(hcomm_) != 0) {
    // On failure hcomm_ keeps its value, so openPort can still drop it with closeDescriptor.
    fail("CloseHandle failed.", errno);
    return false;
  }
  hcomm_ = kNoPort;
  open_ = false;
  return true;
}

bool SerialPort::discardQueues() {
  if (::tcflush(hcomm_, TCIOFLUSH) != 0) {
    fail("PurgeComm failed.", errno);
    return false;
  }
  return true;
}

// Builds a raw-mode record from the device's current one: the receiver is on and modem lines are
// ignored. Parity 0 is none, 1 odd, 2 even, 3 mark and 4 space; only 7 or 8 bits and stop bits 0
// or 2 are accepted, and anything else gives nothing.
std::optional<termios> SerialPort::protocolRecord(const termios& device, const SerialLine& line) {
  termios t = device;
  ::cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE);
  switch (line.ByteSize) {
    case 7: t.c_cflag |= CS7; break;
    case 8: t.c_cflag |= CS8; break;
    default: return std::nullopt;
  }
  t.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
  switch (line.Parity) {
    case 0: break;
    case 1: t.c_cflag |= PARENB | PARODD; break;
    case 2: t.c_cflag |= PARENB; break;
    case 3: t.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 4: t.c_cflag |= PARENB | CMSPAR; break;
    default: return std::nullopt;
  }
  switch (line.StopBits) {
    case 0: t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB); break;
    case 2: t.c_cflag |= CSTOPB; break;
    default: return std::nullopt;  // a terminal has no one and a half stop bits
  }
  const std::optional<speed_t> speed = speedOf(line.BaudRate);
  if (!speed || ::cfsetispeed(&t, *speed) != 0 || ::cfsetospeed(&t, *speed) != 0) return std::nullopt;
  t.c_cc[VMIN] = 0;  // reads never block: the time-outs are kept by readBytes itself
  t.c_cc[VTIME] = 0;
  return t;
}

// The record starts from the device's current settings, so bits that protocolRecord does not touch
// are kept.
bool SerialPort::applyLineSettings() {
  if (hcomm_ == kNoPort) return false;
  termios device{};
  if (::tcgetattr(hcomm_, &device) != 0) {
    fail("SetCommState failed in SetProtocol.", errno);
    return false;
  }
  const std::optional<termios> record = protocolRecord(device, line_);
  if (!record) {
    fail("SetCommState failed in SetProtocol.", EINVAL);
    return false;
  }
  if (::tcsetattr(hcomm_, TCSANOW, &*record) != 0) {
    fail("SetCommState failed in SetProtocol.", errno);
    return false;
  }
  return true;
}

// Maps the device record back into line_. A device at 5 or 6 bits reads back as such, but
// applyLineSettings accepts only 7 or 8.
bool SerialPort::readLineSettings() {
  if (hcomm_ == kNoPort) return false;
  termios t{};
  if (::tcgetattr(hcomm_, &t) != 0) {
    fail("GetCommState failed in GetProtocol.", errno);
    return false;
  }
  line_.BaudRate = rateOf(::cfgetospeed(&t));
  switch (t.c_cflag & CSIZE) {
    case CS5: line_.ByteSize = 5; break;
    case CS6: line_.ByteSize = 6; break;
    case CS7: line_.ByteSize = 7; break;
    default: line_.ByteSize = 8; break;
  }
  if (!(t.c_cflag & PARENB)) {
    line_.Parity = 0;
  } else if (t.c_cflag & CMSPAR) {
    line_.Parity = (t.c_cflag & PARODD) ? 3 : 4;
  } else {
    line_.Parity = (t.c_cflag & PARODD) ? 1 : 2;
  }
  line_.StopBits = (t.c_cflag & CSTOPB) ? 2 : 0;
  return true;
}

// Nothing reaches the device: readBytes and writeBytes use appliedTimeouts_, so a change to
// timeouts_ counts only after this call.
bool SerialPort::applyTimeouts() {
  if (hcomm_ == kNoPort) return false;
  appliedTimeouts_ = timeouts_;
  return true;
}

bool SerialPort::readTimeouts() {
  if (hcomm_ == kNoPort) return false;
  timeouts_ = appliedTimeouts_;
  return true;
}

// Only rates in kAcceptedRates are stored; baudRate(57600) leaves the rate as it was and returns
// it.
std::uint32_t SerialPort::baudRate(std::uint32_t value) {
  for (std::uint32_t r : kAcceptedRates)
    if (r == value) line_.BaudRate = value;
  return line_.BaudRate;
}

std::uint8_t SerialPort::byteSize(std::uint8_t value) {
  if (value == 7 || value == 8) line_.ByteSize = value;
  return line_.ByteSize;
}

std::uint8_t SerialPort::parity(std::uint8_t value) {
  if (value <= 4) line_.Parity = value;
  return line_.Parity;
}

std::uint8_t SerialPort::stopBits(std::uint8_t value) {
  // 1 is stored, but protocolRecord rejects it, so applyLineSettings then fails.
  if (value <= 2) line_.StopBits = value;
  return line_.StopBits;
}

// The read loop ends when count bytes arrive, the total deadline passes or an interval gap runs
// out. The interval counts only once a byte has arrived. With no total time-out and interval 0,
// the read waits until all bytes are there.
std::string SerialPort::readBytes(std::uint32_t count) {
  std::string got;
  if (count == 0) return got;
  const SerialTimeouts& t = appliedTimeouts_;
  const auto total = totalDeadline(t.ReadTotalTimeoutMultiplier, t.ReadTotalTimeoutConstant, count);
  // Without total time-outs and with the largest interval a read takes what is there.
  const bool immediate = !total && t.ReadIntervalTimeout == kMaxTimeout;
  const bool interval = t.ReadIntervalTimeout != 0 && t.ReadIntervalTimeout != kMaxTimeout;
  std::string buffer(count, '\0');
  while (got.size() < count) {
    const ssize_t n = ::read(hcomm_, buffer.data(), count - got.size());
    if (n > 0) {
      got.append(buffer.data(), static_cast<std::size_t>(n));
      continue;
    }
    // EAGAIN means no byte yet. Any other error gives an empty result, even when bytes were
    // already gathered.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      fail("ReadFile failed in Serial:ReadCommBlock(2).", errno);
      return {};
    }
    if (immediate) break;
    int wait = msLeft(total);
    if (interval && !got.empty()) {
      const int gap = static_cast<int>(std::min<std::uint32_t>(t.ReadIntervalTimeout, 1u << 30));
      // Example: interval 50 and no total deadline: before the first byte the wait has no limit;
      // after it, each gap may last 50 ms.
      wait = wait < 0 ? gap : std::min(wait, gap);
    }
    // A deadline that has passed ends the read without a poll.
    if (wait == 0) break;
    pollfd p{hcomm_, POLLIN, 0};
    const int r = ::poll(&p, 1, wait);
    if (r < 0) {
      if (errno == EINTR) continue;
      fail("ReadFile failed in Serial:ReadCommBlock(1).", errno);
      return {};
    }
    if (r == 0) break;  // the time-out ended the read
    if (p.revents & (POLLERR | POLLNVAL)) {
      fail("ReadFile failed in Serial:ReadCommBlock(1).", EIO);
      return {};
    }
    // A hang-up with no data left ends the read.
    if ((p.revents & POLLHUP) && !(p.revents & POLLIN)) break;
  }
  // A partial read records ETIMEDOUT but still returns its bytes; an empty result after a time-out
  // records nothing.
  if (!got.empty() && got.size() < count) fail("Not all bytes requested returned.", ETIMEDOUT);
  return got;
}

std::uint32_t SerialPort::writeBytes(std::string_view text) {
  if (text.empty()) return 0;
  const SerialTimeouts& t = appliedTimeouts_;
  // Without a total time-out, msLeft gives -1 and the loop waits until the port can take more.
  const auto total = totalDeadline(t.WriteTotalTimeoutMultiplier, t.WriteTotalTimeoutConstant, text.size());
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(hcomm_, text.data() + written, text.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      if (written == 0) {
        fail("WriteFile failed in Serial:Write.", errno);
        return 0;
      }
      fail("Error writing to device.", errno);
      return static_cast<std::uint32_t>(written);
    }
    const int wait = msLeft(total);
    pollfd p{hcomm_, POLLOUT, 0};
    // The poll is skipped once the deadline has passed.
    const int r = wait == 0 ? 0 : ::poll(&p, 1, wait);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
  }
  if (written < text.size()) {
    // Past the time-out: what did not go out is discarded, so nothing stays pending.
    ::tcflush(hcomm_, TCOFLUSH);
    fail("Error writing to device.", ETIMEDOUT);
  }
  return static_cast<std::uint32_t>(written);
}

std::uint32_t SerialPort::pendingByteCount() {
  if (hcomm_ == kNoPort) return 0;
  int waiting = 0;
  // An ioctl error gives 0, the same as an empty input queue.
  if (::ioctl(hcomm_, FIONREAD, &waiting) != 0 || waiting < 0) return 0;
  return static_cast<std::uint32_t>(waiting);
}

bool SerialPort::startEventWatch(std::uint32_t mask) {
  // A second start while watching is refused.
  if (eventsEnabled_) return false;
  WatchBlock& b = *watch_;
  b.portDescriptor = hcomm_;
  b.ownerNotifier = owner_;
  b.eventMask = mask;
  // The block is filled before the thread starts, so the thread reads settled values.
  b.stopRequested = false;
  // Everything the thread waits on is set up here, so a port that cannot be watched is told
  // to the caller instead of ending a thread nobody hears.
  const int ep = ::epoll_create1(EPOLL_CLOEXEC);
  const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  int code = errno;
  bool ok = ep >= 0 && wake >= 0;
  if (ok) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = wake;
    ok = ::epoll_ctl(ep, EPOLL_CTL_ADD, wake, &ev) == 0;
    code = errno;
  }
  if (ok) {
    // Edge-triggered: one wake-up per arrival, not a busy loop while bytes wait unread.
    epoll_event ev{};
    // Port input is asked for only when the mask holds kCharReceivedEvent; without it, the port is
    // registered with no input event.
    ev.events = (mask & kCharReceivedEvent) ? (EPOLLIN | EPOLLET) : EPOLLET;
    ev.data.fd = hcomm_;
    ok = ::epoll_ctl(ep, EPOLL_CTL_ADD, hcomm_, &ev) == 0;
    code = errno;
  }
  if (!ok) {
    if (ep >= 0) ::close(ep);
    if (wake >= 0) ::close(wake);
    fail("SetCommMask failed!", code);
    return false;
  }
  b.wakeFd = wake;
  b.epollFd = ep;
  b.threadEnded = false;  // false from before the thread starts until its last step
  try {
    // The thread uses the block by reference until it sets threadEnded.
    watchThread_ = std::thread([&b] { watchPort(b); });
  } catch (const std::system_error& e) {
    // If the thread cannot start, the descriptors are closed and threadEnded is set again.
    closeWatchDescriptors();
    b.threadEnded = true;
    fail("CreateThread failed in EnableEvent.", e.code().value());
    return false;
  }
  eventsEnabled_ = true;
  return true;
}

// Returns 1 after a requested stop and 0 when epoll_wait fails. Each wake-up that includes port
// input calls the notifier once, on this thread.
int SerialPort::watchPort(WatchBlock& block) {
  int exitCode = 1;
  while (!block.stopRequested) {
    std::array<epoll_event, 2> events{};
    const int n = ::epoll_wait(block.epollFd, events.data(), static_cast<int>(events.size()), -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      exitCode = 0;
      break;
    }
    // Checked after each wake-up, so the eventfd write from stopEventWatch ends the loop without
    // calling the notifier.
    if (block.stopRequested) break;
    bool received = false;
    for (int i = 0; i < n; ++i)
      if (events[static_cast<std::size_t>(i)].data.fd == block.portDescriptor &&
          (events[static_cast<std::size_t>(i)].events & EPOLLIN))
        received = true;
    if (received && (block.eventMask & kCharReceivedEvent) && block.ownerNotifier) block.ownerNotifier();
  }
  block.threadEnded = true;
  return exitCode;
}

bool SerialPort::stopEventWatch() {
  if (!eventsEnabled_) return true;
  WatchBlock& b = *watch_;
  // The flag is set before the eventfd write, so the woken thread sees it.
  b.stopRequested = true;
  const std::uint64_t one = 1;
  if (::write(b.wakeFd, &one, sizeof one) != static_cast<ssize_t>(sizeof one)) {
    fail("SetCommMask failed in DisableEvents.", errno);
    // On failure the watch stays marked as running.
    return false;
  }
  if (watchThread_.joinable()) watchThread_.join();  // sleeps until the thread has ended
  // The descriptors are closed only after the join, so the thread never waits on a closed one.
  closeWatchDescriptors();
  eventsEnabled_ = false;
  return true;
}

}  // namespace vexa
