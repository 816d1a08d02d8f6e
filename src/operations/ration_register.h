#pragma once
// The ration register: one table per operation listing the rations made for it, a record per
// problem file (code, name, database, feeding period, file name).
//
// The base operation's register is TEMELRAS.DBF in the data root, and so is the register of
// whatever operation is current while no operation besides the base one exists. Every other
// operation keeps <code>.DBF in its own folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbf/dbf.h"

namespace vexa::operations {

// Field list of a register: RASCODE C20, RASNAME C25, RASVTYPE C10, STRTDATE D, FINIDATE D,
// FILENAME C50.
std::vector<dbf::Field> rationRegisterFields();
// Whether an open table has the register's layout (the six fields by name and type).
bool hasRegisterLayout(const dbf::Table& table);

// Creates an empty register at `file`; shows "Base Ration Codes Database creation failed..."
// and returns false on failure (also when a file is already there).
bool createRationRegisterTable(const std::filesystem::path& file);
// Makes the base operation current and writes the four example rations into the base
// register when it holds no record.
bool fillBaseRationRegister();
// Called by fillBaseRationRegister right before it writes the example rations into an empty base
// register, to put the example problem files in place. The program's start sets it.
void setExampleFilesWriter(std::function<void()> writer);
// Start-up check of the base register: created when missing, examples when empty.
bool checkBaseRegister();
// Creates the current register when missing (the base one with its examples).
bool ensureCurrentRationRegister();
// Check of the current register after login: created when missing; a register of a wrong
// layout is set aside under a new name (never deleted) and created anew. Runs at most one
// re-creation, so it cannot loop.
void checkCurrentRationRegister();
// Sets the current register aside: renamed to "<name>.wrong-layout-<n>" beside it. True when
// no register is left at its path afterwards; false with a message naming the file otherwise.
bool setRationRegisterAside();

// (trimmed RASCODE, trimmed FILENAME) of every record in record order; empty when the register
// cannot be opened.
std::vector<std::pair<std::string, std::string>> rationCodeFileList();
// Removes the records of a problem file (file names compared without regard to letter case),
// only those with `code` (trimmed, Turkish upper case) when a code is given. False when the
// register cannot be opened or written (said why).
bool removeRationRecords(std::string_view fileName, std::string_view code = {});
// Whether a record's file name equals `fileName`, without regard to letter case (foldCase).
bool isRegisteredFile(std::string_view fileName);

}  // namespace vexa::operations
