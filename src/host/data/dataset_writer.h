#pragma once

#include "host/data/dataset.h"

namespace zembrolin::host {

/// A new polygon shapefile in place of any set of its name. It is whole once Close has returned,
/// and is removed otherwise. Every failure throws EInOutError.
class TDatasetWriter {
public:
    /// The set takes the projection and the encoding of `model`.
    TDatasetWriter(const std::string& path, const std::vector<TColumn>& columns,
                   const TDataset& model);
    ~TDatasetWriter();
    TDatasetWriter(const TDatasetWriter&) = delete;

    /// `cells` is the text of all columns, each padded to its width.
    void Add(const TShape& shape, std::string_view cells);
    void Close();

private:
    void Create(const std::vector<TColumn>& columns, const TDataset& model);
    void AddShape(const TShape& shape);
    void Discard();
    void Check(bool succeeded) const;

    std::string FPath;
    TShpHandle FShapes;
    TDbfHandle FTable;
    bool FIsWhole = false;
};

} // namespace zembrolin::host
