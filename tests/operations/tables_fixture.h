#pragma once
// What the tests of the shared tables have in common: an empty home (VEXA_HOME) with the data
// root made, the operation state of a fresh start, a scripted prompter, and a look at a table
// through an independent dBASE reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/operation_state.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/openers.h"
#include "support/test_support.h"

namespace vexa::test {

class TablesTest : public ::testing::Test {
 protected:
  TablesTest() {
    resetOperationState();
    std::filesystem::create_directories(win::dataRoot());
  }
  ~TablesTest() override {
    problem::closeServer(problem::nutrientDescSrv);
    problem::closeServer(problem::referenceMatrixServer);
    problem::closeServer(problem::operationSrv);
    problem::closeServer(problem::rationRegisterServer);
    resetOperationState();
  }

  std::filesystem::path root() const { return win::dataRoot(); }

  TempHome home_;
  ScriptedPrompter prompter_;
};

// The table as Debian's dbfread reads it: one line "F|name|type|length|decimals" per field,
// then one line "R|value|..." per record (texts with repr(), dates ISO), then "N <deleted>".
inline std::string dbfreadDump(const std::filesystem::path& table) {
  const auto script = std::filesystem::path(table).replace_extension(".py");
  writeFile(script,
            "import sys, dbfread\n"
            "t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')\n"
            "for f in t.fields: print('F', f.name, f.type, f.length, f.decimal_count, sep='|')\n"
            "for r in t: print('R', *[v.isoformat() if hasattr(v, 'isoformat') else repr(v) for v in r.values()], "
            "sep='|')\n"
            "print('N', len(t.deleted))\n");
  int status = -1;
  std::string out = runCommand("PYTHONIOENCODING=utf-8 " + std::string(kSystemPython) + " '" + script.string() + "'" +
                                   " '" + table.string() + "' 2>&1",
                               &status);
  std::filesystem::remove(script);
  if (status != 0) return "dbfread failed: " + out;
  return out;
}

}  // namespace vexa::test
