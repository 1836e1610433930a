// The geoprocessor's tools: from their arguments to files, and from their outputs to layers.

#include "host/model/geoprocessor.h"

#include "host/model/input_list.h"
#include "host/overlay/tools.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace zembrolin::host {

namespace {

// An input in both forms that the tools need: the open table, and the path with an optional choice
// of FIDs for the overlay functions.
struct TInput {
    TComPtr<TFeatureClass> Class;
    TToolInput Features;
};

bool IsPath(const std::string& name)
{
    return name.starts_with(PathDelim);
}

TComPtr<TFeatureLayer> FindLayer(const TMap& map, const std::string& name)
{
    TComPtr<TFeatureLayer> found;
    for (const TComPtr<TFeatureLayer>& layer : map.Items())
        if (layer->FName == name && std::exchange(found, layer))
            throw std::invalid_argument("Several layers are named " + name);
    return found;
}

/// A shapefile that is on the map is not opened again: its layer must see what a tool changes.
TComPtr<TFeatureClass> ClassAt(const TMap& map, const std::string& path)
{
    for (const TComPtr<TFeatureLayer>& layer : map.Items())
        if (layer->Class()->IsStoredAt(path))
            return layer->Class();
    return MakeCom<TFeatureClass>(path);
}

// The name must have passed the test in InputsIn, as a layer that is not found would be null here.
TInput InputNamed(const TMap& map, const std::string& name)
{
    if (IsPath(name))
        return {ClassAt(map, name), {name}};
    const TComPtr<TFeatureLayer> layer = FindLayer(map, name);
    TInput input{layer->Class(), {layer->Class()->Data().Path}};
    // Without a selection Fids stays unset, which stands for all features; an empty list would not
    // say the same.
    if (!layer->FSelection.empty())
        input.Features.Fids.emplace(layer->FSelection.begin(), layer->FSelection.end());
    return input;
}

/// Throws unless the list names `count` inputs, or any number for 0.
std::vector<TInput> InputsIn(const TMap& map, const std::string& list, std::size_t count = 0)
{
    const auto exists = [&](const std::string& name) {
        // An ambiguous layer name makes FindLayer throw, which ends the splitting at once instead
        // of counting as a name that does not exist.
        return IsPath(name) ? FileExists(name) : static_cast<bool>(FindLayer(map, name));
    };
    std::vector<TInput> inputs;
    for (const std::string& name : SplitInputList(list, exists))
        inputs.push_back(InputNamed(map, name));
    if (count != 0 && inputs.size() != count)
        throw std::invalid_argument("The tool takes another number of inputs: " + list);
    return inputs;
}

} // namespace

void TGeoprocessor::CalculateField(const std::string& input, const std::string& field)
{
    // This must be a copy, because the vector that InputsIn returns is gone after this statement.
    const TInput table = InputsIn(*FMap, input, 1).front();
    if (table.Features.Fids)
        throw std::invalid_argument("A field is calculated for all rows, not for a selection");
    // Works on the class that a layer of the map already uses, if there is one, so that layer sees
    // the new values.
    table.Class->FillWithFids(table.Class->RequireField(field));
}

void TGeoprocessor::Merge(const std::string& inputs, const std::string& output)
{
    std::vector<TToolInput> features;
    for (const TInput& input : InputsIn(*FMap, inputs))
        features.push_back(input.Features);
    // The namespace is needed, since the member of the same name hides the free function. The
    // references that the lambda captures hold because Produce calls it before returning.
    Produce(output, [&] { host::Merge(features, output); });
}

void TGeoprocessor::Dissolve(const std::string& input, const std::string& output)
{
    const TToolInput features = InputsIn(*FMap, input, 1).front().Features;
    Produce(output, [&] { host::Dissolve(features, output); });
}

void TGeoprocessor::Intersect(const std::string& inputs, const std::string& output)
{
    const std::vector<TInput> both = InputsIn(*FMap, inputs, 2);
    Produce(output, [&] { host::Intersect(both[0].Features, both[1].Features, output); });
}

// Shared end of the tools that write a shapefile. The inputs are resolved before this is called,
// so a bad input list leaves the output untouched.
void TGeoprocessor::Produce(const std::string& output, const std::function<void()>& write)
{
    if (!FOverwriteOutput && FileExists(output))
        throw std::invalid_argument(output + " exists already");
    write();
    // Layers of the old file go only after the write succeeded, so a tool that throws leaves them
    // on the map. The new layer is opened last, to read what was just written.
    FMap->RemoveLayersOf(output);
    FMap->Add(OpenLayer(output));
}

} // namespace zembrolin::host
