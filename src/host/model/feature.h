#pragma once

#include "host/model/feature_class.h"

namespace zembrolin::host {

/// How the area of a shape is found.
using TMeasure = double (*)(const TShape&);

/// A cursor over the features with these FIDs, in that order.
TComPtr<IFeatureCursor> FeatureCursor(TComPtr<TFeatureClass> featureClass, std::vector<int> fids,
                                      TMeasure measure);

} // namespace zembrolin::host
