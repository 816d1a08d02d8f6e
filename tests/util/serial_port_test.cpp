// The serial port on a pseudo-terminal pair: the port opens the slave's path, the test reads
// and writes the master. Every wait has a limit, so a hang fails instead of blocking.
#include "util/serial_port.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;

class Pty {
 public:
  Pty() {
    char name[256] = {};
    termios raw{};
    ::cfmakeraw(&raw);
    if (::openpty(&master_, &slave_, name, &raw, nullptr) == 0) path_ = name;
  }
  ~Pty() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
  }
  const std::string& path() const { return path_; }
  int master() const { return master_; }
  void send(const std::string& bytes) const {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What reached the master within `limit`, until `count` bytes came.
  std::string receive(std::size_t count, std::chrono::milliseconds limit = 2000ms) const {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buf[4096];
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n > 0) got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

std::size_t openDescriptors() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST(Serial, OpenSetsTheDefaultsAndRefusesValuesOutsideTheirTables) {
  Pty pty;
  ASSERT_FALSE(pty.path().empty());
  SerialPort port;
  ASSERT_TRUE(port.openPort(pty.path())) << port.errorDescription();
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.readIntervalTimeout(), 4294967295u);
  EXPECT_EQ(port.readTimeoutMultiplier(), 500u);
  EXPECT_EQ(port.readTimeoutConstant(), 1000u);
  EXPECT_EQ(port.writeTimeoutMultiplier(), 0u);
  EXPECT_EQ(port.writeTimeoutConstant(), 1000u);
  EXPECT_EQ(port.baudRate(), 9600u);
  EXPECT_EQ(port.byteSize(), 8);
  EXPECT_EQ(port.parity(), 0);
  EXPECT_EQ(port.stopBits(), 0);
  EXPECT_EQ(port.errorDescription(), "");
  EXPECT_EQ(port.errorCodeText(), "0");

  EXPECT_EQ(port.baudRate(57600), 9600u);
  EXPECT_EQ(port.baudRate(115200), 9600u);
  EXPECT_EQ(port.byteSize(5), 8);
  EXPECT_EQ(port.parity(5), 0);
  EXPECT_EQ(port.stopBits(3), 0);
  EXPECT_EQ(port.errorDescription(), "");  // a refused assign is no failure

  EXPECT_EQ(port.transmitQueueSize(), 4096u);
  EXPECT_EQ(port.transmitQueueSize(8192), 8192u);
  EXPECT_EQ(port.receiveQueueSize(), 4096u);
}

TEST(Serial, ProtocolReachesTheDeviceOnlyThroughSetProtocol) {
  Pty pty;
  SerialPort port;
  ASSERT_TRUE(port.openPort(pty.path()));
  port.baudRate(19200);
  port.stopBits(2);
  ASSERT_TRUE(port.applyLineSettings()) << port.errorDescription();
  termios t{};
  ASSERT_EQ(::tcgetattr(port.portDescriptor(), &t), 0);
  EXPECT_EQ(::cfgetospeed(&t), B19200);
  EXPECT_TRUE(t.c_cflag & CSTOPB);

  // An unsaved change is undone by reading the device back.
  port.baudRate(2400);
  port.stopBits(0);
  ASSERT_TRUE(port.readLineSettings());
  EXPECT_EQ(port.baudRate(), 19200u);
  EXPECT_EQ(port.stopBits(), 2);

  // One and a half stop bits and rates without a terminal speed are refused by the device step.
  port.stopBits(1);
  EXPECT_FALSE(port.applyLineSettings());
  EXPECT_EQ(port.errorDescription(), "SetCommState failed in SetProtocol.");
  port.stopBits(0);
  for (std::uint32_t rate : {14400u, 56000u, 128000u, 256000u}) {
    EXPECT_EQ(port.baudRate(rate), rate);
    EXPECT_FALSE(port.applyLineSettings()) << rate;
  }
  port.baudRate(9600);
  EXPECT_TRUE(port.applyLineSettings());
  EXPECT_EQ(port.errorDescription(), "SetCommState failed in SetProtocol.");  // kept after successes
}

TEST(Serial, TerminalRecordForBitsAndParity) {
  // A pseudo-terminal forces 8 bits without parity, so the record built for a device is
  // checked here.
  termios base{};
  ::cfmakeraw(&base);
  struct Case {
    std::uint8_t bits, parity;
    tcflag_t size, flags;
  };
  const Case cases[] = {
      {8, 0, CS8, 0},
      {7, 1, CS7, PARENB | PARODD},
      {7, 2, CS7, PARENB},
      {8, 3, CS8, PARENB | PARODD | CMSPAR},
      {8, 4, CS8, PARENB | CMSPAR},
  };
  for (const Case& c : cases) {
    const auto t = SerialPort::protocolRecord(base, SerialLine{4800, c.bits, c.parity, 0});
    ASSERT_TRUE(t) << int(c.bits) << "/" << int(c.parity);
    EXPECT_EQ(t->c_cflag & CSIZE, c.size);
    EXPECT_EQ(t->c_cflag & (PARENB | PARODD | CMSPAR), c.flags);
    EXPECT_EQ(::cfgetospeed(&*t), B4800);
    EXPECT_EQ(t->c_lflag & (ICANON | ECHO), 0u);  // raw: bytes pass as they are
  }
  EXPECT_FALSE(SerialPort::protocolRecord(base, SerialLine{4800, 8, 0, 1}));
  EXPECT_FALSE(SerialPort::protocolRecord(base, SerialLine{14400, 8, 0, 0}));
}

TEST(Serial, MissingDeviceSecondUserAndCloseWithoutPort) {
  SerialPort missing;
  EXPECT_FALSE(missing.openPort("/dev/no-such-serial-port"));
  EXPECT_EQ(missing.portDescriptor(), SerialPort::kNoPort);
  EXPECT_FALSE(missing.isOpen());
  EXPECT_EQ(missing.errorDescription(), "CreateFile failed in Open.");
  EXPECT_EQ(missing.errorCodeText(), "2");
  // Closing a port never opened, or twice, is false and leaves the error as it was.
  EXPECT_FALSE(missing.closePort());
  EXPECT_EQ(missing.errorDescription(), "CreateFile failed in Open.");

  Pty pty;
  SerialPort first;
  ASSERT_TRUE(first.openPort(pty.path()));
  SerialPort second;
  EXPECT_FALSE(second.openPort(pty.path()));
  EXPECT_EQ(second.errorDescription(), "CreateFile failed in Open.");
  EXPECT_EQ(second.portDescriptor(), SerialPort::kNoPort);
  EXPECT_TRUE(first.closePort());
  EXPECT_FALSE(first.closePort());
  EXPECT_EQ(first.errorDescription(), "");
  EXPECT_TRUE(second.openPort(pty.path()));  // free again once closed
}

TEST(Serial, NoDescriptorIsLeftBehind) {
  Pty pty;
  const std::size_t before = openDescriptors();
  {
    SerialPort port;
    ASSERT_TRUE(port.openPort(pty.path()));
    ASSERT_TRUE(port.openPort(pty.path()));  // the held port is closed first
    EXPECT_EQ(openDescriptors(), before + 1);
    EXPECT_FALSE(port.openPort("/dev/null"));  // not a terminal: refused, nothing left open
    EXPECT_EQ(port.portDescriptor(), SerialPort::kNoPort);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(openDescriptors(), before);
    ASSERT_TRUE(port.openPort(pty.path()));
    ASSERT_TRUE(port.startEventWatch(SerialPort::kCharReceivedEvent));
  }  // dropped open, with events on
  EXPECT_EQ(openDescriptors(), before);
}

TEST(Serial, ReadTakesWhatCameWithinTheTimeouts) {
  Pty pty;
  SerialPort port;
  ASSERT_TRUE(port.openPort(pty.path()));
  port.readTimeoutMultiplier(0);
  port.readTimeoutConstant(200);
  port.readIntervalTimeout(0);
  ASSERT_TRUE(port.applyTimeouts());

  EXPECT_EQ(port.readBytes(0), "");
  EXPECT_EQ(port.readBytes(), "");  // nothing sent: empty, nothing recorded
  EXPECT_EQ(port.errorDescription(), "");

  pty.send("abcd");
  EXPECT_EQ(port.readBytes(), "a");  // one byte by default
  EXPECT_EQ(port.readBytes(10), "bcd");
  EXPECT_EQ(port.errorDescription(), "Not all bytes requested returned.");

  pty.send(std::string("x\0y", 3));
  EXPECT_EQ(port.readBytes(3), std::string("x\0y", 3));
}

TEST(Serial, WriteReachesTheOtherEndWhole) {
  Pty pty;
  SerialPort port;
  ASSERT_TRUE(port.openPort(pty.path()));
  const std::string bytes("AT\0Z\r\n", 6);
  EXPECT_EQ(port.writeBytes(bytes), 6u);
  EXPECT_EQ(pty.receive(6), bytes);
  EXPECT_EQ(port.writeBytes(""), 0u);
  EXPECT_EQ(port.errorDescription(), "");

  pty.send("12345");
  const auto end = std::chrono::steady_clock::now() + 2s;
  while (port.pendingByteCount() < 5 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(port.pendingByteCount(), 5u);
  ASSERT_TRUE(port.closePort());
  EXPECT_EQ(port.pendingByteCount(), 0u);
}

TEST(Serial, WritePastItsTimeoutLeavesNothingPending) {
  Pty pty;
  SerialPort port;
  ASSERT_TRUE(port.openPort(pty.path()));
  port.writeTimeoutConstant(200);
  ASSERT_TRUE(port.applyTimeouts());
  const std::string big(1 << 20, 'q');  // far more than the other end takes unread
  const std::uint32_t written = port.writeBytes(big);
  EXPECT_LT(written, big.size());
  EXPECT_EQ(port.errorDescription(), "Error writing to device.");
  int queued = -1;
  ASSERT_EQ(::ioctl(port.portDescriptor(), TIOCOUTQ, &queued), 0);
  EXPECT_EQ(queued, 0);
}

class Arrivals {
 public:
  void note() {
    std::lock_guard lock(m_);
    ++count_;
    cv_.notify_all();
  }
  bool waitFor(int n, std::chrono::milliseconds limit) {
    std::unique_lock lock(m_);
    return cv_.wait_for(lock, limit, [&] { return count_ >= n; });
  }
  int count() {
    std::lock_guard lock(m_);
    return count_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  int count_ = 0;
};

TEST(Serial, WatchThreadTellsTheOwnerWhenBytesArrive) {
  Pty pty;
  Arrivals arrivals;
  SerialPort port([&] { arrivals.note(); });
  ASSERT_TRUE(port.openPort(pty.path()));
  ASSERT_TRUE(port.startEventWatch(SerialPort::kCharReceivedEvent));
  EXPECT_TRUE(port.eventsEnabled());
  EXPECT_FALSE(port.startEventWatch(SerialPort::kCharReceivedEvent));  // one thread per port
  EXPECT_EQ(port.errorDescription(), "");

  pty.send("hello");
  ASSERT_TRUE(arrivals.waitFor(1, 2s));
  // Unread bytes do not keep the thread busy: no new arrival, no new notice.
  const int seen = arrivals.count();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(arrivals.count(), seen);
  pty.send("again");
  EXPECT_TRUE(arrivals.waitFor(seen + 1, 2s));

  EXPECT_TRUE(port.stopEventWatch());
  EXPECT_FALSE(port.eventsEnabled());
  EXPECT_TRUE(port.stopEventWatch());  // already off
  EXPECT_TRUE(port.startEventWatch(SerialPort::kCharReceivedEvent));  // a new thread after a stop
  EXPECT_TRUE(port.closePort());  // returns once the thread has ended
  EXPECT_FALSE(port.eventsEnabled());
}

TEST(Serial, MaskWithoutReceivedCharactersSendsNothing) {
  Pty pty;
  Arrivals arrivals;
  SerialPort port([&] { arrivals.note(); });
  ASSERT_TRUE(port.openPort(pty.path()));
  ASSERT_TRUE(port.startEventWatch(0x0004));  // another event: accepted, not watched here
  pty.send("zzz");
  EXPECT_FALSE(arrivals.waitFor(1, 200ms));

  Pty other;
  SerialPort ownerless;  // nobody to tell: bytes arrive and nothing is called
  ASSERT_TRUE(ownerless.openPort(other.path()));
  ASSERT_TRUE(ownerless.startEventWatch(SerialPort::kCharReceivedEvent));
  other.send("abc");
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(ownerless.stopEventWatch());
  EXPECT_EQ(ownerless.readBytes(3), "abc");

  SerialPort closed;
  EXPECT_FALSE(closed.startEventWatch(SerialPort::kCharReceivedEvent));  // no port to watch
  EXPECT_EQ(closed.errorDescription(), "SetCommMask failed!");
  EXPECT_FALSE(closed.eventsEnabled());
}

TEST(Serial, StopRightAfterTheStartStillEndsTheThread) {
  Pty pty;
  SerialPort port;
  ASSERT_TRUE(port.openPort(pty.path()));
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(port.startEventWatch(SerialPort::kCharReceivedEvent));
    ASSERT_TRUE(port.stopEventWatch());
  }
}

TEST(Serial, ComNamesMapToSerialDevices) {
  SerialPort port;
  EXPECT_FALSE(port.openPort("COM200"));  // /dev/ttyS199: no such device here
  EXPECT_EQ(port.errorDescription(), "CreateFile failed in Open.");
  EXPECT_EQ(port.errorCodeText(), "2");
}

}  // namespace
}  // namespace vexa
