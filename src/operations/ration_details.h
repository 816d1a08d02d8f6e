#pragma once
// The ration details that go with a problem file (code, name, database, feeding period, file
// name) and the rules of the dialog that collects them (DataFileDetail), kept apart from its
// widgets:
//   new-file mode   the New command asks for the details of a problem file still to be made;
//                   code and file name must not be in the current ration register yet;
//   register mode   the ration register dialog asks for the details of a file that has no
//                   register record; the file name is fixed and the code is checked against
//                   the codes that dialog collected (rationCodeList).
// The dialog itself writes nothing to the register and changes nothing program-wide: the
// database chosen travels in databaseType, and the New command sets the nutrient system from it only
// once the problem open before has been saved or given up.
#include <string>
#include <string_view>
#include <vector>

namespace vexa::operations {

// What the dialog hands back, each text trimmed.
struct RationDetails {
  std::string rationCodeField;     // ration code (RASCODE)
  std::string rationNameField;      // ration name (RASNAME)
  std::string databaseType;     // database: "NRC" (standard nutrient system) or "INRA"
  std::string startDate;   // start date as typed (STRTDATE)
  std::string endDate;   // finish date as typed (FINIDATE)
  std::string dataFileName;  // problem file name as typed (FILENAME)
};

inline constexpr const char* kDatabaseNrc = "NRC";
inline constexpr const char* kDatabaseInra = "INRA";
inline constexpr int kRationCodeLimit = 15;
inline constexpr int kRationNameLimit = 20;

// Ration codes of the current register as the ration register dialog collected them (trimmed,
// otherwise as stored); the register mode checks a typed code against it and adds it.
extern std::vector<std::string> rationCodeList;

// Whether the current register has a record with this code (both sides trimmed and
// upper-cased the Turkish way) / this file name (without regard to letter case, as the disk
// compares names). False when the register cannot be opened (the opener has said why).
bool isCodeExist(std::string_view code);
bool fileNameExists(std::string_view fileName);

// The file name a typed name is looked up as: trimmed, made safe (sanitizeFileStem) and ".RVD"
// appended; "" when nothing is left. "a:b" gives "a_b.RVD", "ABC.RVD" gives "ABC_RVD.RVD".
std::string lookupFileName(std::string_view typed);

// The nutrient system a database text stands for: 1 for "NRC", 2 otherwise.
int nutrientSystemOf(std::string_view database);

// The date edits' picture: day, month and a two-digit year ("25/05/15").
inline constexpr const char* kDatePicture = "99/99/99";
// A date text in the picture's shape ("05/05/1998" gives "05/05/98"); "" for a blank or
// unreadable text.
std::string pictureDate(std::string_view text);

class RationDetailsLogic {
 public:
  // showRegisterMode: the register mode (file name fixed, code checked against rationCodeList).
  void setRegisterMode() { registerMode_ = true; }
  bool registerMode() const { return registerMode_; }

  // The code edit lost the focus holding `text`. True when the code is refused: the warning
  // has been shown and the edit is to be blanked (kBlankCode) and given the focus. In the
  // register mode an accepted code joins rationCodeList at once.
  bool codeLeft(std::string_view text);
  // The file-name edit (new-file mode) lost the focus holding `text`. True when a register
  // record has that file name: the warning has been shown and the edit is to be blanked
  // (kBlankFile) and given the focus.
  bool fileNameLeft(std::string_view text);
  enum class OkStep { Done, FocusCode, FocusFile, FocusStart, FocusFinish };
  // OK with the edits' texts: a blank code or file name, in the new-file mode a code or file
  // name the register holds already, a date that is not a real day, or a finish before the
  // start is named in a warning and keeps the dialog open with the focus there; otherwise `out`
  // receives the trimmed texts. A blank date is no date.
  OkStep ok(const RationDetails& typed, RationDetails& out);
  // Cancel: code and name emptied.
  void cancel(RationDetails& out);

  static constexpr int kBlankCode = 15;
  static constexpr int kBlankFile = 25;
  static constexpr const char* kNoCode = "Ration code not entered...";
  static constexpr const char* kNoFile = "File name not entered...";
  static constexpr const char* kDateHint = "Enter the date information as '25/05/15'.";

 private:
  bool registerMode_ = false;
};

}  // namespace vexa::operations
