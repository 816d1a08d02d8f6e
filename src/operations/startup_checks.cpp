#include "operations/startup_checks.h"

#include "operations/operations_table.h"
#include "operations/ration_register.h"
#include "operations/users_table.h"

namespace vexa::operations {

void startupTableChecks() {
  KONTPWDBF();
  ISISLETMEEXIST();
  TEMRASDBFKONT();
}

}  // namespace vexa::operations
