#include "platform/rt/crypt.h"

#include <array>
#include <cstdint>

#include "platform/rt/cp1254.h"
#include "platform/rt/utf8.h"

namespace vexa::rt {

namespace {

// The alphabet the cipher permutes: the printable CP1254 bytes without the blank and the
// no-break space. `index` gives a byte's place in it, -1 for bytes that stay as they are.
struct Alphabet {
  std::array<unsigned char, 256> bytes{};
  std::array<int, 256> index{};
  int size = 0;

  Alphabet() {
    index.fill(-1);
    for (int b = 0x21; b <= 0xFF; ++b) {
      if (b == 0x7F || b == 0xA0) continue;  // DEL, no-break space
      if (b == 0x81 || b == 0x8D || b == 0x8E || b == 0x8F || b == 0x90 || b == 0x9D ||
          b == 0x9E) {
        continue;  // unassigned in CP1254
      }
      if (b >= 0x80 && b <= 0x9F && cp1254ToCodePoint(static_cast<unsigned char>(b)) < 0xA0) {
        continue;  // any other C1 control, should the code page table leave one
      }
      index[static_cast<std::size_t>(b)] = size;
      bytes[static_cast<std::size_t>(size)] = static_cast<unsigned char>(b);
      ++size;
    }
  }
};

const Alphabet& alphabet() {
  static const Alphabet a;
  return a;
}

std::uint64_t splitmix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

std::uint64_t keySeed(std::string_view key) {
  std::uint64_t h = 0xCBF29CE484222325ULL;  // FNV-1a
  for (char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ULL;
  }
  return splitmix64(h);
}

}  // namespace

std::string Crypt(std::string_view text, std::string_view key) {
  const Alphabet& a = alphabet();
  const std::uint64_t seed = keySeed(key);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;  // character position
  for (std::size_t i = 0, next = 0; i < text.size(); i = next, ++pos) {
    next = nextChar(text, i);
    const std::string_view one = text.substr(i, next - i);
    const std::u32string cp = toU32(one);
    const int byte = cp.size() == 1 ? cp1254FromCodePoint(cp[0]) : -1;
    const int idx = byte < 0 ? -1 : a.index[static_cast<std::size_t>(byte)];
    if (idx < 0) {
      out.append(one);  // kept byte for byte, broken UTF-8 included
      continue;
    }
    // Reflection i -> (s - i) mod n is its own inverse, so the same call deciphers.
    const int s = static_cast<int>(splitmix64(seed + pos * 0x632BE59BD9B4E019ULL) %
                                   static_cast<std::uint64_t>(a.size));
    const int mapped = ((s - idx) % a.size + a.size) % a.size;
    appendUtf8(out, cp1254ToCodePoint(a.bytes[static_cast<std::size_t>(mapped)]));
  }
  return out;
}

}  // namespace vexa::rt
