#pragma once

#include "host/model/host.h"

namespace zembrolin::host {

/// Clicks the host's first command with nobody there. Its messages go to standard error; the FID
/// and the figures of each parcel that it stored go to standard output, under a line of names.
///
/// True only if every selected parcel was stored and nothing failed. Needs a QApplication.
bool RunUnattended(const THost& host, const TFeatureLayer& parcels, bool acceptMissingTiles);

} // namespace zembrolin::host
