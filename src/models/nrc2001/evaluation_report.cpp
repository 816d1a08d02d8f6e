// The frame of the evaluation report: the heading, the choice and order of the sections, and
// the line shapes the sections share.
#include "models/nrc2001/evaluation_report.h"

#include <algorithm>

#include "models/nrc2001/evaluation_report_lines.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

namespace report {

// Indents by `indent` blanks, then fits the content to `width` characters with leftAligned, and
// ends the line through raw.
void SectionText::line(std::string_view content, int width, int indent) {
  raw(blanks(indent) + leftAligned(content, width));
}

// Label and value are joined first. Content longer than `width` is written whole rather than
// fitted, so a long number is never passed through leftAligned.
void SectionText::value(std::string_view label, std::string_view valueText, int width, int indent) {
  const std::string content = std::string(label) + std::string(valueText);
  raw(blanks(indent) + (rt::Len(content) > width ? content : leftAligned(content, width)));
}

// Underlines the title with as many dashes as it has characters; the underline is not fitted to
// `width`.
void SectionText::titled(std::string_view title, int width) {
  line(title, width);
  line(repeated(U'-', rt::Len(title)));
}

void SectionText::blank(int n) { raw(blanks(n)); }

// Every line of a section passes through here, so each ends in CR LF.
void SectionText::raw(std::string_view text) {
  text_ += text;
  text_ += reports::kCrLf;
}

// Centres "<>" in `width` after five blanks. The line is padded out to `padTo` only when `padTo`
// is longer than the marker, e.g. endMarker(60, 95) in the reserves section.
void SectionText::endMarker(int width, int padTo) {
  const std::string marker = blanks(5) + centred("<>", width);
  raw(padTo > rt::Len(marker) ? leftAligned(marker, padTo) : marker);
}

// Appends without clearing text_, so a second call adds the same text again.
void SectionText::appendTo(EvalResult& r) const { r.SREPORT += text_; }

}  // namespace report

namespace {

constexpr int kHeadingWidth = 80;

bool asked(const EvalResult& r, int option) {
  return std::find(r.AREPOPTS.begin(), r.AREPOPTS.end(), option) != r.AREPOPTS.end();
}

// Blank, title, date and time, blank: 80 characters each.
std::string heading() {
  using report::blanks;
  using report::centred;
  // The time is read once, so the date and time on the heading come from the same instant.
  const Clock::WallTime now = appClock().wallTime();
  const std::string title = reports::text::programTitle() + " - NRC-2001 DAIRY CATTLE RATION EVALUATION MODULE";
  const std::string when = "Date: " + rt::DToC(rt::DateOf(now)) + " Time: " + rt::TimeOf(now);
  std::string text;
  for (const std::string& line : {blanks(kHeadingWidth), centred(title, kHeadingWidth), centred(when, kHeadingWidth), blanks(kHeadingWidth)})
    text += line + reports::kCrLf;
  return text;
}

}  // namespace

// The heading is written first and then dropped again when there are no options, so a report run
// with an empty AREPOPTS leaves SREPORT empty. An intake-estimate run ignores AREPOPTS.
void writeEvaluationReport(EvalResult& r) {
  r.SREPORT = heading();
  if (r.LACTUAL) {
    writeIntakeEstimateSection(r);
    return;
  }
  if (r.AREPOPTS.empty()) {
    r.SREPORT.clear();
    return;
  }
  if (asked(r, 1)) {
    if (r.SANITYPE == kYoungCalf)
      writeCalfSection(r);
    else
      writeSummarySection(r);
    // When every option asked is 1, including 1 listed twice, no detail section is wanted and the
    // detail pass is skipped.
    if (std::all_of(r.AREPOPTS.begin(), r.AREPOPTS.end(), [](int option) { return option == 1; })) return;
  }
  writeDetailSections(r);
}

void writeDetailSections(EvalResult& r) {
  using Section = void (*)(EvalResult&);
  static constexpr Section kSections[] = {writeEnergyProteinSupplySection, writeAminoAcidSection, writeIntakeSection, writeMaintenanceSection,
                                          writeGrowthSection,        writeTargetWeightsSection, writePregnancySection,
                                          writeLactationSection,     writeReservesSection, writeMineralsVitaminsSection};
  // Table index is option minus 2: option 2 calls kSections[0] (energy and protein supply), option
  // 11 calls kSections[9] (minerals and vitamins). Numbers outside 2 to 11 are never looked at. An
  // option listed twice still writes its section once, because the loop runs over numbers rather
  // than over AREPOPTS.
  for (int option = 2; option <= 11; ++option)
    if (asked(r, option)) kSections[option - 2](r);
}

}  // namespace vexa::nrc2001
