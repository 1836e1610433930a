/*
 * Answers a where clause on one table with a cursor over the matching rows. The setters only store
 * text; Evaluate checks it, opens the table when needed, and looks the number up in an index that
 * is built once for each field.
 */
#include "host/model/query.h"

#include "host/model/feature.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace zembrolin::host {

namespace {

struct TCondition {
    std::string FieldName;
    int Value;
};

// Cuts at the first equals sign: " FID = 7" gives the field "FID" and the value 7. In "A=B=7" the
// rest, "B=7", is no integer, so the clause is refused.
TCondition ParseWhereClause(std::string_view clause)
{
    if (const auto equals = clause.find('='); equals != clause.npos)
        if (const std::optional<int> value = TryStrToInt(Trim(clause.substr(equals + 1))))
            return {std::string(Trim(clause.substr(0, equals))), *value};
    throw EOleError(E_INVALIDARG, "Unknown where clause: " + std::string(clause));
}

} // namespace

HResult TQueryDef::SetTables(const TWideString& tables)
{
    return SafeCall([&] {
        FTableName = Narrow(tables);
        // The indexes are keyed by field number, which may mean another column in another table,
        // so they must go together with the table.
        FTable = {};
        FIndexes.clear();
    });
}

HResult TQueryDef::SetSubFields(const TWideString& subFields)
{
    return SafeCall([&] { FSubFields = Narrow(subFields); });
}

HResult TQueryDef::SetWhereClause(const TWideString& whereClause)
{
    return SafeCall([&] { FWhereClause = Narrow(whereClause); });
}

TComResult<TComPtr<IUnknown>> TQueryDef::Evaluate()
{
    return SafeCall([&] {
        if (FSubFields != "*")
            throw EOleError(E_INVALIDARG, "Unknown list of fields: " + FSubFields);
        const TCondition condition = ParseWhereClause(FWhereClause);
        if (!FTable)
            FTable = FWorkspace->Open(FTableName);
        const TIndex& index = IndexOf(condition.FieldName);
        // The integer becomes a double to match the keys, which is exact for an int of 32 bits. A
        // number that no row has gives an empty cursor, not an error.
        const auto match = index.find(condition.Value);
        return FeatureCursor(FTable, match == index.end() ? std::vector<int>() : match->second,
                             Area);
    });
}

const TQueryDef::TIndex& TQueryDef::IndexOf(const std::string& fieldName)
{
    const int field = FTable->RequireField(fieldName);
    if (!FIndexes.contains(field)) {
        TIndex index;
        for (const int fid : FTable->Data().Fids()) {
            const TVariant value = FTable->Value(fid, field);
            // Rows without a value are left out, so no number finds them.
            if (!std::holds_alternative<std::monostate>(value))
                index[VarToDouble(value)].push_back(fid);
        }
        // Stored only when complete: if reading a value throws, the next evaluation builds the
        // index afresh.
        FIndexes[field] = std::move(index);
    }
    return FIndexes[field];
}

} // namespace zembrolin::host
