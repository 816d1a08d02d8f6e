#pragma once
// The table checks of the program's start, before the login: the users table, the operations
// table, the base ration register and the reference tables, each created with its default
// records when missing.
#include <filesystem>
#include <functional>

#include "problem/matrix_tables.h"

namespace vexa::operations {

// Runs checkPasswordTable, isOperationExist and checkBaseRegister in this order, then creates the reference
// tables that are missing; a failure of one (already shown to the user) does not stop the others.
void startupTableChecks();

// Creates, in the current operation's folder, each reference matrix and nutrient-definition
// table that is missing, with its starting record, so a first start finds every table the
// program opens. Existing tables (in any letter case) are left as they are.
void createMissingReferenceTables();

// Writes a missing reference table (the matrix of `kind`, or its nutrient definitions) into the
// folder with the program's starting data; false when it wrote none, and the table is then
// created with its one starting record. The program's start sets it.
using StartingTableWriter =
    std::function<bool(const std::filesystem::path& folder, problem::MatrixKind kind, bool definitions)>;
void setStartingTableWriter(StartingTableWriter writer);

}  // namespace vexa::operations
