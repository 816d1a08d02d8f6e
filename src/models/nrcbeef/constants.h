#pragma once
// Coefficients of the NRC (2000) beef equations where the model's older text differed from the
// published form, each in one place.

namespace vexa::nrcbeef {

// The base of the model's exponentials, as the model stores it.
inline constexpr double kE = 2.718281828;

// Equivalent empty body weight from equivalent shrunk body weight: EQEBW = 0.891 EQSBW.
inline constexpr double kEmptyBodyPerShrunk = 0.891;

// Thermoneutral maintenance, Mcal NEm per kg SBW^0.75 (a1).
inline constexpr double kMaintenanceA1 = 0.077;

// The longest pregnancy the equations take, days (the dialog's upper end too).
inline constexpr int kFullTermDays = 283;

}  // namespace vexa::nrcbeef
