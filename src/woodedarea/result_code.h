#pragma once

// What a run tells the dialog, and the dialog the command.

namespace zembrolin {

constexpr int ResultNotRun = -1;
constexpr int ResultFailed = 0;

/// The code of a finished run, 1 to 4. A set that is empty has not been written.
constexpr int FinishedResult(bool hasWoodedPolygons, bool hasCrowns)
{
    return 1 + (hasWoodedPolygons ? 0 : 1) + (hasCrowns ? 0 : 2);
}

constexpr bool HasWoodedPolygons(int result)
{
    return result == FinishedResult(true, true) || result == FinishedResult(true, false);
}

constexpr bool HasCrowns(int result)
{
    return result == FinishedResult(true, true) || result == FinishedResult(false, true);
}

} // namespace zembrolin
