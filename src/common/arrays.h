#pragma once
// Small array helpers: the position of the largest or smallest element and the lengths of the
// dimensions of a nested array. Positions are 1-based; 0 means "none".
#include <cstddef>
#include <type_traits>
#include <vector>

namespace vexa {

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T, class Better>
std::size_t bestPosition(const std::vector<T>& a, Better better) {
  if (a.empty()) return 0;
  std::size_t best = 0;
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (better(a[i], a[best])) best = i;
  }
  return best + 1;
}

template <class T>
void appendDimensions(const std::vector<T>& a, std::vector<std::size_t>& out) {
  out.push_back(a.size());
  if constexpr (IsVector<T>::value) {
    if (!a.empty()) appendDimensions(a.front(), out);
  }
}
}  // namespace detail

// Position of the first largest / smallest element (numbers by value, texts by text order);
// 0 for an empty array.
template <class T>
std::size_t positionOfLargest(const std::vector<T>& a) {
  return detail::bestPosition(a, [](const T& x, const T& best) { return best < x; });
}
template <class T>
std::size_t positionOfSmallest(const std::vector<T>& a) {
  return detail::bestPosition(a, [](const T& x, const T& best) { return x < best; });
}
// Anything that is not an array has no largest element: 0.
template <class T>
  requires(!detail::IsVector<T>::value)
std::size_t positionOfLargest(const T&) {
  return 0;
}
template <class T>
  requires(!detail::IsVector<T>::value)
std::size_t positionOfSmallest(const T&) {
  return 0;
}

// Lengths of the dimensions of a nested array, measured along the first element of each
// level: {{1, 2, 3}, {4, 5, 6}} gives {2, 3}. An empty array gives {}; an empty inner level
// ends the list with its 0 ({{}} gives {1, 0}).
template <class T>
std::vector<std::size_t> arrayDimensions(const std::vector<T>& a) {
  std::vector<std::size_t> out;
  if (!a.empty()) detail::appendDimensions(a, out);
  return out;
}

}  // namespace vexa
