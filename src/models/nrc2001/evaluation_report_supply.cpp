// The supply sections of the evaluation report: the energy and protein each feed supplies
// (option 2) and the essential amino acids that reach the small intestine (option 3).
#include <array>
#include <string>

#include "models/nrc2001/evaluation_names.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/evaluation_report_lines.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

namespace {

using namespace report;
using namespace names;

constexpr int kNameWidth = 30;
constexpr int kCellWidth = 8;

std::string name(const std::string& feedName) { return leftAligned(feedName, kNameWidth); }
std::string cell(double x, int length, int decimals) { return rightAligned(numberText(x, length, decimals), kCellWidth); }

// The cells of the supply table's captions, each after one blank except those that follow the
// cell before them directly (the captions' "RDP", the units' "Kg/day" of NDF).
std::string captionCells(const std::array<const char*, 10>& captions, int joined) {
  std::string text = blanks(kNameWidth);
  for (int i = 0; i < 10; ++i) text += (i == joined ? "" : " ") + centred(captions[static_cast<std::size_t>(i)], kCellWidth);
  return text;
}

// The ME, NEl and NEg a feed supplies: its concentration at the evaluated intake times its dry
// matter.
std::array<float, 3> feedEnergy(const RationRow& feed) {
  const float dm = feed[ration::DMFED];
  return {feed[ration::MENG] * dm, feed[ration::NEL] * dm, feed[ration::NEG] * dm};
}

}  // namespace

// The calf model fills no per-feed supply, so a young calf's report has no such section.
void writeEnergyProteinSupplySection(EvalResult& r) {
  if (ANIMALTYPE(r) == kYoungCalf) return;
  SectionText s;
  const std::string supplyTableRule = repeated(U'-', 120), energyTableRule = repeated(U'-', 66);
  s.line("ENERGY AND PROTEIN SUPPLY:");
  s.blank(65);
  s.line(supplyTableRule, 150);
  s.line(captionCells({"DMI", "TDN", "ME", "NEl", "NEg", "CP", "RUP", "RDP", "NDF", "MCP*"}, 7), 150);
  s.raw(blanks(5) + centred("Feed Ingredient Name", kNameWidth) + leftAligned(repeated(U'-', 90), 120));
  s.line(captionCells({"Kg/day", "g/day", "Mcal/day", "MCal/day", "Mcal/day", "g/day", "g/day", "g/day", "Kg/day", "g/day"}, 8),
         150);
  s.line(supplyTableRule, 150);
  const std::vector<RationRow>& feeds = ARATION(r);
  for (int i = 1; i <= static_cast<int>(feeds.size()); ++i) {
    const RationRow& feed = feeds[static_cast<std::size_t>(i - 1)];
    const std::array<float, 3> energy = feedEnergy(feed);
    s.line(name(feed.FEEDNAME) + " " + cell(AFEEDDMI(r, i), 5, 2) + " " + cell(AFEEDTDN(r, i), 7, 1) + " " +
               cell(energy[0], 6, 2) + " " + cell(energy[1], 6, 2) + " " + cell(energy[2], 6, 2) + " " +
               cell(AFEEDCP(r, i), 7, 1) + " " + cell(AFEEDRUP(r, i) * 1000.0f, 7, 1) + " " +
               cell(AFEEDRDP(r, i) * 1000.0f, 7, 1) + " " + cell(AFEEDNDF(r, i), 5, 2) + centred("-", kCellWidth),
           150);
  }
  s.line(supplyTableRule, 150);
  s.line(name("Total:") + " " + cell(DMISUPPLY(r), 5, 2) + " " + cell(TDNSUPPLY(r), 7, 1) + " " +
             cell(MESUPPLY(r), 5, 2) + " " + cell(NELSUPPLY(r), 5, 2) + " " + cell(NEGSUPPLY(r), 5, 2) + " " +
             cell(CPSUPPLY(r), 7, 1) + " " + cell(RUPSUPPLY(r) * 1000.0f, 7, 1) + " " +
             cell(RDPSUPPLY(r) * 1000.0f, 7, 1) + " " + cell(NDFSUPPLY(r), 5, 2) + " " + cell(MCPSUPPLY(r), 7, 1),
         150);
  s.line(supplyTableRule, 150);
  s.line("* MCP: Microbial Crude Protein", 80);
  s.blank(155);

  // Each feed's energy per day and its passage rate.
  const auto energyCells = [](const std::array<const char*, 4>& captions) {
    std::string text = blanks(kNameWidth);
    for (const char* caption : captions) text += " " + centred(caption, kCellWidth);
    return text;
  };
  s.line(energyTableRule, 80);
  s.line(energyCells({"ME", "NEl", "NEg", "Kp"}), 80);
  s.raw(blanks(5) + centred("Feed Ingredient Name", kNameWidth) + " " + repeated(U'-', 35));
  s.line(energyCells({"Mcal/day", "MCal/day", "Mcal/day", "%/hour"}), 150);
  s.line(energyTableRule, 150);
  for (int i = 1; i <= static_cast<int>(feeds.size()); ++i) {
    const RationRow& feed = feeds[static_cast<std::size_t>(i - 1)];
    const std::array<float, 3> energy = feedEnergy(feed);
    s.line(name(feed.FEEDNAME) + " " + cell(energy[0], 6, 2) + " " + cell(energy[1], 6, 2) + " " +
               cell(energy[2], 6, 2) + " " + cell(AFEEDKP(r, i), 6, 2),
           80);
  }
  s.line(energyTableRule, 80);
  s.blank(85);
  s.endMarker(80);
  s.appendTo(r);
}

void writeAminoAcidSection(EvalResult& r) {
  struct AminoAcid {
    const char* label;
    float (*flow)(const EvalResult&);
    float (*digestible)(const EvalResult&);
    float (*shareOfMp)(const EvalResult&);
  };
  static constexpr AminoAcid kAminoAcids[] = {
      {"Arginine", ARGFLOW, ARGDAA, ARGPMP},     {"Histidine", HISFLOW, HISDAA, HISPMP},
      {"Isoleucine", ILEFLOW, ILEDAA, ILEPMP},   {"Leucine", LEUFLOW, LEUDAA, LEUPMP},
      {"Lysine", LYSFLOW, LYSDAA, LYSPMP},       {"Methionine", METFLOW, METDAA, METPMP},
      {"Phenylalanine", PHEFLOW, PHEDAA, PHEPMP}, {"Threonine", THRFLOW, THRDAA, THRPMP},
      {"Valine", VALFLOW, VALDAA, VALPMP},
  };
  SectionText s;
  // The heading's third column is wider than the numbers' below it, and the rule as long as
  // the heading.
  const std::string heading =
      centred("Amino Acid Name", 15) + " " + centred("Flow (g/day)", 15) + " " + centred("DAA Flow, g/day", 20) + " " + centred("%, MP", 10);
  const std::string rule = repeated(U'-', rt::Len(heading));
  const auto row = [&](const char* label, float flow, float digestible, std::string share) {
    s.line(leftAligned(label, 15) + " " + rightAligned(numberText(flow, 7, 0), 15) + " " + rightAligned(numberText(digestible, 7, 0), 15) + " " + rightAligned(share, 10));
  };
  s.line("SMALL INTESTINE AMINO ACID SUPPLEMENT:");
  s.blank(65);
  s.value("Total DMI (Kg/day): ", DMIRATION(r), 5, 1);
  s.value("Total RUP (g/day): ", RUPSUPPLY(r) * 1000.0f, 6, 1);
  s.value("Total Microbial Crude Protein (MCP, g/day): ", MCPSUPPLY(r), 6, 1);
  s.blank(65);
  s.line(rule, 90);
  s.line(heading, 90);
  s.line(rule, 90);
  float flows = 0, digestibles = 0, shares = 0;
  for (const AminoAcid& a : kAminoAcids) {
    row(a.label, a.flow(r), a.digestible(r), numberText(a.shareOfMp(r), 6, 2));
    flows += a.flow(r);
    digestibles += a.digestible(r);
    shares += a.shareOfMp(r);
  }
  s.line(rule, 90);
  row("Total", flows, digestibles, numberText(shares, 8, 2));
  s.line(rule, 90);
  s.line("DAA: Digestible Amino Acid");
  s.blank(65);
  s.value("otal Essential Amino Acid (g/day): ", TEAAFLOW(r), 7, 0);
  s.blank(65);
  s.endMarker();
  s.appendTo(r);
}

}  // namespace vexa::nrc2001
