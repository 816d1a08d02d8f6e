// The run order of the NRC (1989) model, with the input check before it and a check of every
// number after each computation.
#include <cmath>
#include <string>

#include "common/model_inputs.h"
#include "models/nrc1989/fields.h"
#include "models/nrc1989/stages.h"

namespace vexa::nrc1989 {

namespace {

// The input `name` refused with the message of the shared check, when it has one.
std::optional<Nrc1989Error> refusedBy(const char* name, std::optional<std::string> message) {
  // No message means the value passed. The error's stage is empty because no computation has run
  // yet.
  if (!message) return std::nullopt;
  return Nrc1989Error{name, "", *message};
}
std::optional<Nrc1989Error> outside(const char* name, const char* meaning, double v, double lo, double hi,
                                    const char* unit) {
  return refusedBy(name, valueOutside(name, meaning, v, lo, hi, unit));
}
// The qualified call reaches the shared check of this name, which this local overload would
// otherwise hide.
std::optional<Nrc1989Error> wholeOutside(const char* name, const char* meaning, int v, int lo, int hi) {
  return refusedBy(name, vexa::wholeOutside(name, meaning, v, lo, hi));
}

// The model's fields from the input: what the kind does not read stays 0, and the NE_L ratio
// is 1.0 unless the cow eats below her requirement.
Nrc1989Result startingFields(const Nrc1989Input& in) {
  Nrc1989Result r;
  r.IANIMALTYPE = in.IANIMALTYPE;
  r.IREPKIND = in.IREPKIND;
  r.NLIVEWT = static_cast<float>(in.NLIVEWT);
  r.NENERGYCONC = in.NENERGYCONC;
  r.NNELRATIO = 1.0f;
  if (in.IANIMALTYPE == kGrowingCattle) {
    r.NDAILYGAIN = static_cast<float>(in.NDAILYGAIN);
    r.IBREEDTYPE = in.IBREEDTYPE;
  } else if (in.IANIMALTYPE == kCow) {
    r.NMILKYLD = static_cast<float>(in.NMILKYLD);
    r.NMILKFAT = in.NMILKFAT;
    r.NPREGDAYS = in.NPREGDAYS;
    r.ILACTNO = in.ILACTNO;
    r.IFEEDSTAT = in.IFEEDSTAT;
    if (in.IFEEDSTAT == kFeedBelowRequirement) r.NNELRATIO = static_cast<float>(in.NNELRATIO);
    r.NWTCHANGE = in.NWTCHANGE;
  }
  return r;
}

}  // namespace

// The type is checked first because it picks the ranges. NLIVEWT is 100 to 800 kg for growing
// cattle, 400 to 800 for a cow and 500 to 1400 in the default branch. The first refused field
// returns; for example, a cow with milk yield 70 stops at NMILKYLD, and her later fields are never
// looked at.
std::optional<Nrc1989Error> checkNrc1989Input(const Nrc1989Input& in) {
  if (auto e = wholeOutside("IANIMALTYPE", "animal type", in.IANIMALTYPE, kGrowingCattle, kAdultBull)) return e;
  if (auto e = outside("NENERGYCONC", "energy concentration, fed / NRC estimate", in.NENERGYCONC, 0.95, 1.05, ""))
    return e;
  switch (in.IANIMALTYPE) {
    case kGrowingCattle:
      if (auto e = outside("NLIVEWT", "live weight", in.NLIVEWT, 100, 800, " kg")) return e;
      if (auto e = outside("NDAILYGAIN", "expected weight gain", in.NDAILYGAIN, 400, 1000, " g/day")) return e;
      return wholeOutside("IBREEDTYPE", "sex and breed size", in.IBREEDTYPE, 1, 4);
    case kCow:
      if (auto e = outside("NLIVEWT", "live weight", in.NLIVEWT, 400, 800, " kg")) return e;
      if (auto e = outside("NMILKYLD", "milk yield", in.NMILKYLD, 0, 66, " kg/day")) return e;
      if (auto e = outside("NMILKFAT", "milk fat test", in.NMILKFAT, 0, 5.5, " %")) return e;
      if (auto e = outside("NPREGDAYS", "days in pregnancy", in.NPREGDAYS, 0, 282, " days")) return e;
      if (auto e = wholeOutside("ILACTNO", "number of lactations", in.ILACTNO, 1, 3)) return e;
      if (auto e = wholeOutside("IFEEDSTAT", "feed consumption status", in.IFEEDSTAT, 1, 3)) return e;
      // NNELRATIO is checked only in the feed state where startingFields reads it, so a value left
      // in the other states is never refused.
      if (in.IFEEDSTAT == kFeedBelowRequirement)
        if (auto e = outside("NNELRATIO", "rate at which the energy needs are met", in.NNELRATIO, 0.7, 1.0, ""))
          return e;
      return outside("NWTCHANGE", "expected weight gain", in.NWTCHANGE, 0, 3, " kg/day");
    default:
      return outside("NLIVEWT", "live weight", in.NLIVEWT, 500, 1400, " kg");
  }
}

namespace {

// The message reads name, then what, then the stage, for example "NDMI is not above 0 after
// CALC_GROW_BULL."
std::optional<Nrc1989Error> stopped(const std::string& name, const char* stage, const std::string& what) {
  return Nrc1989Error{name, stage, name + " " + what + " after " + stage + "."};
}

}  // namespace

std::optional<Nrc1989Error> stageError(const Nrc1989Result& r, const char* stage) {
  const std::string_view s = stage;
  // A NaN fails v > 0, so a NaN divisor is reported as not above 0 rather than as not finite.
  const auto notPositive = [&](const char* name, double v) {
    return v > 0 ? std::nullopt : stopped(name, stage, "is not above 0");
  };
  if (s == "CALC_GROW_BULL") {
    if (auto e = notPositive("NNEMCONC", r.NNEMCONC)) return e;
    if (r.IANIMALTYPE == kGrowingCattle)
      if (auto e = notPositive("NNEGCONC", r.NNEGCONC)) return e;
  }
  if (s == "CALC_PREG_LACTATION")
    if (auto e = notPositive("NNELCONC", r.NNELCONC)) return e;
  // NDMI must be above 0 after both energy stages. After CALC_ALLPROTEIN, NPC must instead be
  // nonzero. A NaN NPC passes this test and is caught by the finite loop.
  if (s != "CALC_ALLPROTEIN") {
    if (auto e = notPositive("NDMI", r.NDMI)) return e;
  } else if (!(r.NPC != 0)) {
    return stopped("NPC", stage, "is 0");
  }
  // This runs only after the divisor tests pass, so a non-finite field is named by the order
  // numberFields lists them in.
  for (const FieldValue& f : numberFields(r))
    if (!std::isfinite(f.value)) return stopped(std::string(f.name), stage, "is not a finite number");
  return std::nullopt;
}

// The order is: input check, starting fields, one energy stage chosen by animal type with its
// check, then the protein stage. Each error returns the outcome holding the result as far as it
// got. The protein stage's error is stored without an early return because that stage is last.
Nrc1989Outcome runNrc1989(const Nrc1989Input& in) {
  Nrc1989Outcome out;
  // A refused input returns before any field is set, so the result stays default-constructed.
  if ((out.error = checkNrc1989Input(in))) return out;
  Nrc1989Result& r = out.result;
  r = startingFields(in);
  if (r.IANIMALTYPE == kCow) {
    CALC_PREG_LACTATION(r);
    if ((out.error = stageError(r, "CALC_PREG_LACTATION"))) return out;
  } else {
    CALC_GROW_BULL(r);
    if ((out.error = stageError(r, "CALC_GROW_BULL"))) return out;
  }
  CALC_ALLPROTEIN(r);
  out.error = stageError(r, "CALC_ALLPROTEIN");
  return out;
}

}  // namespace vexa::nrc1989
