#pragma once

#include "host/model/workspace.h"

#include <map>

namespace zembrolin::host {

/// A query for all fields ("*") of one table, whose where clause is "<field>=<integer>".
///
/// The first evaluation that names a field reads it into an index, and later ones only ask that:
/// a query sees its table as it was then. It is meant for the outputs of tools, so it measures
/// shapes as they are, without the repair that a selected parcel gets.
class TQueryDef final : public TComObject<IQueryDef> {
public:
    explicit TQueryDef(TComPtr<TWorkspace> workspace) : FWorkspace(std::move(workspace)) {}

    HResult SetTables(const TWideString& tables) override;
    HResult SetSubFields(const TWideString& subFields) override;
    HResult SetWhereClause(const TWideString& whereClause) override;
    TComResult<TComPtr<IUnknown>> Evaluate() override;

private:
    /// The FIDs of the rows with each number.
    using TIndex = std::map<double, std::vector<int>>;

    const TIndex& IndexOf(const std::string& fieldName);

    TComPtr<TWorkspace> FWorkspace;
    std::string FTableName;
    std::string FSubFields = "*";
    std::string FWhereClause;

    TComPtr<TFeatureClass> FTable;
    std::map<int, TIndex> FIndexes;
};

} // namespace zembrolin::host
