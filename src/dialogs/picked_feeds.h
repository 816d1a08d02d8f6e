#pragma once
// Adding the feeds ticked in an add-feed picker. The picker has opened the reference matrix
// (referenceMatrixServer, and for the program's matrix its nutrient definitions in nutrientDescSrv) and hands
// over the record numbers of the ticked rows in the order of its list.
//
// Into the active problem (addFeedsToActiveMatrix): each new feed becomes a key, a feed row and a
// column of the active matrix. A nutrient of the problem that the matrix has no column for is
// put to the user once through the matching dialog: matched (the nutrient takes the column's
// name), skipped (the nutrient leaves the problem) or cancelled. Cancel leaves the active
// problem exactly as it was before the adding began, every table and flag.
//
// Into the sample ration of an evaluation window (addFeedsToSampleRation): whole library records are
// appended to sampleFeedMat.
#include <string>
#include <vector>

#include "platform/arrays/array_server.h"

namespace vexa {
class EncipheredTableServer;
}

namespace vexa::dialogs {

// Which matrix the feeds come from and how they are keyed.
enum class FeedProfile {
  Standard,  // the program's matrix: keyed by name, values converted into the nutrient's unit
  Inra,      // the INRA-2018 matrix: keyed by INRA code, values copied as stored
};

// "1.0000" centred in 11 characters: the DMI cell of a feed in the standard system.
std::string dmiCell();
// "1.00" centred in 11 characters: the DMI cell of a feed in the INRA system.
std::string inraDmiCell();
// A nutrient row of 13 cells: the name padded to 15, the unit to 11, the rest 11 blanks.
std::vector<std::string> newNutrientRow(const std::string& name, const std::string& unit);
// The unit of the "DMI" row a problem without nutrients starts with, whether feeds or
// nutrients are added first: kg of dry matter per day.
inline constexpr const char* kDmiUnit = "Kg/Day";

// True when every picked record was dealt with (feeds already in the problem are passed over);
// false when the user cancelled a matching dialog, the active problem then unchanged.
bool addFeedsToActiveMatrix(FeedProfile profile, const std::vector<long>& recNos);

// Appends the picked records of the open library, whole, to sampleFeedMat, and keeps the
// library's field names in sampleFeedMatFields.
void addFeedsToSampleRation(const std::vector<long>& recNos);
// The current record of the open library, whole, as addFeedsToSampleRation keeps it.
ArrayRow libraryRecordRow(EncipheredTableServer& library);

// The library record of each row of a sample ration (cell 1 its code, cell 2 its name) found
// by its code in the numeric field `codeField`: the library is read once from the top and the
// scan ends when every row has its record. Every row of a code gets the record, a feed added
// twice included. A row whose name differs from the record's `nameField` within the first 20
// characters takes the record's name (padded to 35).
struct RationLibraryMatch {
  std::vector<long> recNos;  // one per row; 0 when the library has no record of its code
  bool renamed = false;
};
RationLibraryMatch matchRationRows(EncipheredTableServer& library, const char* codeField,
                                   const char* nameField, std::vector<ArrayRow>& rows);
// After the match: the rows without a record leave the ration, sampleFeedMat becomes the matched
// records of the open library (addFeedsToSampleRation) in ration order. Returns the trimmed names of the
// rows that left.
std::vector<std::string> keepMatchedRows(const RationLibraryMatch& match, std::vector<ArrayRow>& rows);
// After keepMatchedRows on a sample ration file just read: tells the user which feeds
// (`missing`) the library `libraryFile` lacks and that they were left out of the ration on
// screen. Leaving them out is no change of the user's: the file keeps them unless the ration is
// saved. Nothing is shown when none is missing.
void tellFeedsNotInLibrary(const std::vector<std::string>& missing, const std::string& libraryFile);

// The text shown for a record number in a picker's list: right-aligned in 3 characters, and
// longer for a table of 1,000 records or more, so that the number always stays whole.
std::string recordNumberText(long recNo);

}  // namespace vexa::dialogs
