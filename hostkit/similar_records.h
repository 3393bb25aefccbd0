#pragma once
// Records of a second family database that resemble records of the sample (sample_family.h),
// one or more of every kind the exchange wizard lists, so that merging can be tried at once:
// a second Johann Friedrich Brenner, his death again, the name word "Brenner", Ulm, a copy of
// the Ulm church book, the Milwaukee address, the family picture, the emigration note and a
// keyword that begins like "Auswanderer". Their keys start at 101, beyond the sample's.

#include "platform/dao/database.h"

namespace hostkit {

// Adds the records to a host database that has the host's tables.
void writeSimilarRecords(const dao::Database& db);

}  // namespace hostkit
