#pragma once
// The operations table FENQ_ISLETME.DBF in the data root: one record per operation (farm),
// the base operation "Base" first.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf.h"

namespace vexa::operations {

inline constexpr const char* kOperationsFile = "FENQ_ISLETME.DBF";

// One operation, every value trimmed.
struct OperationRecord {
  std::string code;      // OPERCODE C15
  std::string producer;  // PRODUCER C35
  std::string addressLine1, addressLine2, addressLine3;  // ADRESS1..3 C35
  std::string postCode;  // POSTCODE C15
  std::string phone;  // TELNUMBR C15
  std::string fax;  // FAXNUMBR C15
  std::string email;     // EMAIL C35
};

// The table's path in the data root (found ignoring letter case).
std::filesystem::path operationsTablePath();
// Field list: OPERCODE, PRODUCER, ADRESS1, ADRESS2, ADRESS3, POSTCODE, TELNUMBR, FAXNUMBR, EMAIL.
std::vector<dbf::Field> operationsTableFields();

// Creates the table at `file` with the base operation's record. On failure shows why and
// returns false; an existing file is never replaced.
bool createOperationsTable(const std::filesystem::path& file);
// Start-up check: creates the table when missing, removes records without a code, and sets
// otherOperationsExist when operations other than the base one remain. False only when the table was
// missing and could not be created.
bool isOperationExist();

// Writes the base operation's record ("Base" and the default texts) into the current record.
void writeBaseOperation(dbf::Table& table);

// Reads one record / every record with a code, in record order. Empty when the table cannot
// be opened (the opener has said why).
OperationRecord readOperation(const dbf::Table& table);
std::vector<OperationRecord> readOperations();
// The first operation whose code is the same code (trimmed, letter case ignored).
std::optional<OperationRecord> findOperation(std::string_view code);

}  // namespace vexa::operations
