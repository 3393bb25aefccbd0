#pragma once
// Records of the second family database (target_sample.h) that resemble records of the sample
// (sample_family.h), besides its persons and places, so that every kind of record the
// exchange wizard lists has a partner to merge into: Johann Friedrich Brenner's death, the
// name word "Brenner", a copy of the Ulm church book, the Milwaukee address, the family
// picture, the emigration note and a keyword that begins like "Auswanderer". Their keys start
// at 101.

#include "platform/dao/database.h"

namespace hostkit {

// Adds the records to a host database that has the host's tables.
void writeSimilarRecords(const dao::Database& db);

}  // namespace hostkit
