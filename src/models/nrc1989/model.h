#pragma once
// The NRC (1989) dairy cattle requirement model: one animal (growing young cattle, a pregnant
// or lactating cow, or an adult bull) in, its daily energy, intake, protein, mineral, vitamin
// and fibre requirements out.
//
// Units: weights kg, gains g/day for growing cattle and kg/day for a cow, intake and TDN kg
// DM/day, energy Mcal/day (concentrations Mcal/kg DM), protein, calcium and phosphorus g/day,
// vitamins IU/day. The model has always kept some of its numbers in single precision: those
// fields are `float` here, the others `double`; each statement is computed in double and
// stored in its field's type, and a sum, difference, product or quotient of two `float` fields
// is formed in `float`.
//
// The run checks its input first against the ranges the input dialogs admit and refuses, with
// an error naming the input, what lies outside. After each computation it checks every number
// and stops with an error naming the first one that is not finite (or a divisor of a later
// step that is not above 0), so NaN or infinity never leaves the model.
#include <optional>
#include <string>

namespace vexa::nrc1989 {

// The animal kinds (IANIMALTYPE).
inline constexpr int kGrowingCattle = 1;
inline constexpr int kCow = 2;
inline constexpr int kAdultBull = 3;

// The report kinds (IREPKIND): the protein detail follows the growing cattle and cow reports
// only in the detailed kind.
inline constexpr int kSummaryReport = 1;
inline constexpr int kDetailedReport = 2;

// The cow's feed consumption status (IFEEDSTAT).
inline constexpr int kFeedAtRequirement = 1;
inline constexpr int kFeedBelowRequirement = 2;  // weight loss; NNELRATIO says how much is met
inline constexpr int kFeedAboveRequirement = 3;  // weight gain NWTCHANGE

// The described animal, under the model's names, as the dialogs hand it over. Fields a kind
// does not read are ignored for that kind (the run leaves them 0). The names stay upper case:
// a refused input is named by them (IANIMALTYPE, NLIVEWT ...), and the result's fields alike.
struct Nrc1989Input {
  int IANIMALTYPE = 0;       // kGrowingCattle, kCow or kAdultBull
  int IREPKIND = kSummaryReport;
  double NLIVEWT = 0;        // kg
  double NENERGYCONC = 0;    // energy concentration fed / NRC estimate, about 1
  double NDAILYGAIN = 0;     // growing cattle: g/day
  int IBREEDTYPE = 0;        // growing cattle: 1 female large, 2 female small, 3 male large, 4 male small
  double NMILKYLD = 0;       // cow: milk, kg/day
  double NMILKFAT = 0;       // cow: milk fat, %
  double NPREGDAYS = 0;      // cow: days in pregnancy
  int ILACTNO = 0;           // cow: number of lactations 1 to 3
  int IFEEDSTAT = 0;         // cow: kFeedAtRequirement ... kFeedAboveRequirement
  double NNELRATIO = 1.0;    // cow, status 2: share of the NE_L requirement the feed meets
  double NWTCHANGE = 0;      // cow, status 3: expected gain, kg/day
};

// Everything the model computes, under its names, which a stopped run's message prints (the
// field list of fields.cpp). A field the run does not set stays 0. The
// percent fields (marked %) hold percentages after the protein computation's last step.
struct Nrc1989Result {
  // The inputs as the model holds them.
  int IANIMALTYPE = 0, IREPKIND = 0, IBREEDTYPE = 0, ILACTNO = 0, IFEEDSTAT = 0;
  float NLIVEWT = 0, NDAILYGAIN = 0, NMILKYLD = 0;
  float NNELRATIO = 0;  // 1.0 unless the cow's feed status is 2
  double NENERGYCONC = 0, NMILKFAT = 0, NPREGDAYS = 0;
  double NWTCHANGE = 0;  // kg/day; a cow below her requirement gets the computed loss

  // Growing cattle and adult bull.
  float NNEM = 0, NNEG = 0, NNEGPERKG = 0, NMATUREWT = 0, NMECONC = 0, NNEMCONC = 0, NNEGCONC = 0,
        NME = 0;
  double NWTRATIO = 0, NDMIGAIN = 0, NDECONC = 0, NDE = 0;

  // Pregnant or lactating cow.
  float NMILKNEL = 0, NMILKLOW = 0, NMILKHIGH = 0, NNELCONC = 0, NNELMAINT = 0, NNELMILK = 0,
        NNELPREG = 0, NNELWTCHG = 0, NNEL = 0, NNELPERKGGAIN = 0, NNELPERKGLOSS = 0;
  double NMWRATIO = 0, NDECONCL = 0, NMECONCL = 0;
  double NTDNMAINT = 0, NMEMAINT = 0, NDEMAINT = 0;
  double NFCMFACTOR = 0, NFCM = 0, NDMIMILK = 0, NTDNMILK = 0, NDEMILK = 0, NMEMILK = 0;
  double NTDNPREG = 0, NMEPREG = 0, NDEPREG = 0, NPREGWTTERM = 0;
  double NTDNWTCHG = 0, NMEWTCHG = 0, NDEWTCHG = 0;
  double NTDNPERKGGAIN = 0, NMEPERKGGAIN = 0, NDEPERKGGAIN = 0;
  double NMEL = 0, NDEL = 0;

  // Shared by every kind.
  float NINDIGDM = 0;
  double NDMI = 0, NDMIMAINT = 0, NDMIPCTLW = 0 /* % */, NTDN = 0, NTDNPCT = 0 /* % */;
  double NDIGDMCORR = 0, NDIGDM = 0;
  double NCA = 0, NCAPCT = 0 /* % */, NPHOS = 0, NPHOSPCT = 0 /* % */;
  double NVITA = 0, NVITAPKG = 0, NVITD = 0, NVITDPKG = 0, NNDF = 0, NADF = 0;

  // Protein.
  float NEFFMAINTP = 0, NEFFMILKP = 0, NABSMAINTP = 0, NMILKPFRAC = 0, NNETMILKP = 0,
        NABSMILKP = 0, NNUCCP = 0, NUNDIGBTP = 0, NUNDIGNUC = 0, NUNDIGUIP = 0, NMILKPINC = 0,
        NPC = 0, NPCPCT = 0 /* % */, NPCADJ = 0, NNETMILKPPC = 0 /* % */, NCPJOURNET = 0;
  double NBTPFRAC = 0, NDIGBTPFRAC = 0, NDIGUIPFRAC = 0, NEFFPREGP = 0, NMFPFACTOR = 0,
         NDIGNUCFRAC = 0, NEFFBCP = 0, NINFLUXFRAC = 0, NEFFRETP = 0, NDIFFPFACTOR = 0;
  double NSCURFP = 0, NENDURINEP = 0, NABSSCURFP = 0, NABSURINEP = 0, NMFP = 0;
  double NNETPREGP = 0, NABSPREGP = 0, NNETRETP = 0, NABSRETP = 0, NDIFFP = 0, NABSREQP = 0;
  double NBCP = 0, NRUMENAVP = 0, NBTP = 0, NDIGBTP = 0, NDIGNUC = 0;
  double NDIGUIP = 0, NRUP = 0, NRUPPCT = 0 /* % */;
  double NEFFLUXP = 0, NPREGPINC = 0, NRETPINC = 0;
  double NINFLUXP = 0, NRDP = 0, NRDPPCT = 0 /* % */, NRUPPC = 0 /* % */, NABSREQPPC = 0 /* % */;
  double NCP = 0, NCPPCT = 0 /* % */;
  double NFECALP = 0, NURINEP = 0;
  double NNETPREGPPC = 0, NNETRETPPC = 0, NDIFFPPC = 0, NSCURFPPC = 0, NURINEPPC = 0,
         NFECALPPC = 0;  // all %
  double NTPINTEST = 0, NCPINTEST = 0, NTDNCORR = 0, NTPTAMMINGA = 0, NCPROHR = 0, NCPVERITE = 0;
};

// Why a run stopped: the refused input or the variable that came out unusable, and the
// message the user reads.
struct Nrc1989Error {
  std::string name;   // the input or variable, under the model's name
  std::string stage;  // the computation after which it was found; empty for an input
  std::string message;
};

struct Nrc1989Outcome {
  Nrc1989Result result;
  std::optional<Nrc1989Error> error;
  bool ok() const { return !error; }
};

// The input's first value outside what the model accepts, or nothing.
std::optional<Nrc1989Error> checkNrc1989Input(const Nrc1989Input& in);

// The whole computation (the construction's order): the input check, the computation of the
// animal kind (CALC_GROW_BULL or CALC_PREG_LACTATION), then CALC_ALLPROTEIN, each followed by
// the check of its numbers.
Nrc1989Outcome runNrc1989(const Nrc1989Input& in);

}  // namespace vexa::nrc1989
