#pragma once
// The table checks of the program's start, before the login: the users table, the operations
// table and the base ration register, each created with its default records when missing.
namespace vexa::operations {

// Runs KONTPWDBF, ISISLETMEEXIST and TEMRASDBFKONT in this order; a failure of one (already
// shown to the user) does not stop the others.
void startupTableChecks();

}  // namespace vexa::operations
