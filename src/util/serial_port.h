#pragma once
// SerialPort: one serial port, opened by its device path, with its line settings, its time-outs,
// reading and writing, and an optional event-watch thread that tells its owner when bytes
// arrived.
//
// The port is a terminal device driven through termios. "COMn" is taken as /dev/ttyS(n-1).
// The line settings and time-outs are records the object holds: the accesses read and write
// them, the device sees the line settings only through applyLineSettings, and readBytes and writeBytes use the
// time-outs that applyTimeouts applied last. Failures are recorded in the object (errorDescription, and
// errorCodeText as the errno value in decimal) and reported by the result; nothing is shown.
//
// The event-watch thread waits on the port and on a wake descriptor. When bytes arrive it calls
// the owner's notifier, on the watch thread, once per wake-up; a notifier only queues (a Qt
// owner posts to its own thread) and then asks pendingByteCount and calls readBytes on its thread.
#include <termios.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vexa {

// The line settings under the names the port's users give them.
struct SerialLine {
  std::uint32_t BaudRate = 0;
  std::uint8_t ByteSize = 0;
  std::uint8_t Parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
  std::uint8_t StopBits = 0;  // 0 one, 1 one and a half, 2 two
};

// The time-outs, in milliseconds (a multiplier is milliseconds per byte).
struct SerialTimeouts {
  std::uint32_t ReadIntervalTimeout = 0;
  std::uint32_t ReadTotalTimeoutMultiplier = 0;
  std::uint32_t ReadTotalTimeoutConstant = 0;
  std::uint32_t WriteTotalTimeoutMultiplier = 0;
  std::uint32_t WriteTotalTimeoutConstant = 0;
};

class SerialPort {
 public:
  // Called on the watch thread when bytes arrived.
  using Notifier = std::function<void()>;

  static constexpr int kNoPort = -1;
  static constexpr std::uint32_t kCharReceivedEvent = 1;
  static constexpr std::uint32_t kMaxTimeout = 4294967295u;

  explicit SerialPort(Notifier owner = {});
  // Stops the watch thread and closes the port.
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Opens the device read-write and exclusively, discards both queues, sets the time-out
  // defaults (4294967295, 500, 1000, 0, 1000) and the line defaults (9600, 8 bits, no parity,
  // one stop bit). A port the object holds is closed first; a failure leaves no port open.
  bool openPort(std::string_view device);
  // Stops the watch thread, discards both queues and closes the port; false when none is open.
  bool closePort();
  // Discards what waits in both directions.
  bool discardQueues();
  bool applyLineSettings();
  bool readLineSettings();
  bool applyTimeouts();
  bool readTimeouts();

  // Line settings: an assign keeps only an accepted value; both return the value now held.
  std::uint32_t baudRate() const { return line_.BaudRate; }
  std::uint32_t baudRate(std::uint32_t value);
  std::uint8_t byteSize() const { return line_.ByteSize; }
  std::uint8_t byteSize(std::uint8_t value);
  std::uint8_t parity() const { return line_.Parity; }
  std::uint8_t parity(std::uint8_t value);
  std::uint8_t stopBits() const { return line_.StopBits; }
  std::uint8_t stopBits(std::uint8_t value);

  // Time-outs and queue sizes, stored unchecked. Linux has no call that sizes a terminal's
  // queues: the sizes are kept and read back.
  std::uint32_t readIntervalTimeout() const { return timeouts_.ReadIntervalTimeout; }
  std::uint32_t readIntervalTimeout(std::uint32_t v) { return timeouts_.ReadIntervalTimeout = v; }
  std::uint32_t readTimeoutMultiplier() const { return timeouts_.ReadTotalTimeoutMultiplier; }
  std::uint32_t readTimeoutMultiplier(std::uint32_t v) { return timeouts_.ReadTotalTimeoutMultiplier = v; }
  std::uint32_t readTimeoutConstant() const { return timeouts_.ReadTotalTimeoutConstant; }
  std::uint32_t readTimeoutConstant(std::uint32_t v) { return timeouts_.ReadTotalTimeoutConstant = v; }
  std::uint32_t writeTimeoutMultiplier() const { return timeouts_.WriteTotalTimeoutMultiplier; }
  std::uint32_t writeTimeoutMultiplier(std::uint32_t v) { return timeouts_.WriteTotalTimeoutMultiplier = v; }
  std::uint32_t writeTimeoutConstant() const { return timeouts_.WriteTotalTimeoutConstant; }
  std::uint32_t writeTimeoutConstant(std::uint32_t v) { return timeouts_.WriteTotalTimeoutConstant = v; }
  std::uint32_t transmitQueueSize() const { return transmitBufferSize_; }
  std::uint32_t transmitQueueSize(std::uint32_t v) { return transmitBufferSize_ = v; }
  std::uint32_t receiveQueueSize() const { return receiveBufferSize_; }
  std::uint32_t receiveQueueSize(std::uint32_t v) { return receiveBufferSize_ = v; }

  int portDescriptor() const { return hcomm_; }
  bool isOpen() const { return open_; }
  const std::string& errorDescription() const { return errorDesc_; }
  std::string errorCodeText() const { return std::to_string(errorCode_); }
  bool eventsEnabled() const { return eventsEnabled_; }

  // Reads up to `count` bytes within the time-outs. Fewer bytes than asked are returned as they
  // came, with "Not all bytes requested returned." recorded.
  std::string readBytes(std::uint32_t count = 1);
  // Writes the bytes of `text` (zero bytes included) within the time-outs; returns the count
  // written. A write past its time-out leaves nothing pending.
  std::uint32_t writeBytes(std::string_view text);
  // Bytes waiting to be read; 0 without a port.
  std::uint32_t pendingByteCount();

  // Starts the watch thread for the events of `mask` (only kCharReceivedEvent is watched on Linux);
  // false when events are already on or the port cannot be watched.
  bool startEventWatch(std::uint32_t mask);
  // Stops the watch thread and waits for its end; true when events are off afterwards.
  bool stopEventWatch();

  // The terminal record for a device now in `device` with the line settings `line`, raw
  // (no echo, no line editing, no translation); nothing when the settings have no terminal
  // form (a rate without a terminal speed, one and a half stop bits, other byte sizes).
  static std::optional<termios> protocolRecord(const termios& device, const SerialLine& line);

 private:
  // What the object and its watch thread share.
  struct WatchBlock {
    int portDescriptor = kNoPort;
    Notifier ownerNotifier;
    std::uint32_t eventMask = 0;
    int wakeFd = -1;   // written to stop the thread's wait
    int epollFd = -1;  // the wait over the port and wakeFd
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> threadEnded{true};
  };

  static int watchPort(WatchBlock& block);
  void fail(const char* text, int code);
  void closeDescriptor();
  void closeWatchDescriptors();

  int hcomm_ = kNoPort;
  bool open_ = false;
  bool eventsEnabled_ = false;
  Notifier owner_;
  std::unique_ptr<WatchBlock> watch_;
  std::thread watchThread_;
  SerialLine line_;
  SerialTimeouts timeouts_;
  SerialTimeouts appliedTimeouts_;
  std::uint32_t errorCode_ = 0;
  std::string errorDesc_;
  std::uint32_t transmitBufferSize_ = 4096;
  std::uint32_t receiveBufferSize_ = 4096;
};

}  // namespace vexa
