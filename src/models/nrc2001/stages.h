#pragma once
// The computation stages of the requirement estimate, one file each. Every stage reads the
// (type-filtered) input and what earlier stages wrote into the result, and writes its own
// variables; runNrc2001 calls them in the model's order.
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

bool isHeifer(const Nrc2001Input& in);
bool isCow(const Nrc2001Input& in);  // lactating or dry

// SBW, MW, CBW, DIETTDNFRAC and DAYSPREG as the constructor derives them.
void DERIVEDINPUTS(const Nrc2001Input& in, Nrc2001Result& r);
void PREGNANCYCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);
void LACTATIONCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);
void TARGETWEIGHTSCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);
void DRYMATTERINTAKECOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);
// Runs miscellaneousTransforms part-way through.
void MAINTENANCECOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);
void miscellaneousTransforms(const Nrc2001Input& in, Nrc2001Result& r);
void RESERVESCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);
void GROWTHCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);
void PROTEIN_REQUIRS(const Nrc2001Input& in, Nrc2001Result& r);
void NE_REQUIRS(const Nrc2001Input& in, Nrc2001Result& r);
void CALFCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);
void NDF_ADF_NFC_REG(const Nrc2001Input& in, Nrc2001Result& r);
void MINERALCOMPUTATIONS(const Nrc2001Input& in, Nrc2001Result& r);

// Ration NEma and NEga, Mcal/kg DM, from DIETTDNFRAC.
double NEMA_CALC(const Nrc2001Result& r);
double NEGA_CALC(const Nrc2001Result& r);

}  // namespace vexa::nrc2001
