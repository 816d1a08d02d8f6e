#pragma once
// How a fixed-width text is put on paper so that no line breaks: the letter size and the page
// orientation chosen from the widest line, before anything is printed.

namespace vexa {

// No printed letter is made smaller than this, in points: a line that does not fit even at
// this size on a landscape page breaks rather than become unreadable.
inline constexpr double kSmallestPrintPoints = 7.0;

struct PrintWidths {
  double widestLine = 0;      // the widest line at the sizes shown, in points
  double portraitText = 0;    // width the page leaves for text, upright, in points
  double landscapeText = 0;   // the same on its side
  double smallestFont = 0;    // the smallest letter size of the text, in points
  bool landscapeChosen = false;
};

struct PrintFit {
  double scale = 1.0;  // every letter size is multiplied by this (never above 1)
  bool landscape = false;
};

// The orientation the user chose is kept when the widest line fits it, at a smaller size if
// needed (not below kSmallestPrintPoints); otherwise an upright page turns to landscape with
// the largest size up to the shown one at which the line fits there, or the smallest allowed.
PrintFit choosePrintFit(const PrintWidths& widths);

}  // namespace vexa
