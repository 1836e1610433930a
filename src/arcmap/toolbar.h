/*
 * Answers the host's questions about a toolbar through the IToolBarDef interface: how many items
 * it holds, which command fills a place, and what its name and caption are.
 */
#pragma once

#include "arcmap/classes.h"
#include "platform/com/server.h"

namespace zembrolin {

/// The toolbar, whose one item is the command.
class TZembrolinToolbar final : public TAutoObject<IToolBarDef> {
public:
    TZembrolinToolbar() : TAutoObject(TypeLibrary.ProgId(ZembrolinToolbar)) {}

    TComResult<int> ItemCount() override { return 1; }

    HResult GetItemInfo(int position, const TComPtr<IItemDef>& item) override
    {
        return Guarded([&] {
            // Any position but 0 leaves the item as it came.
            if (position == 0)
                OleCheck(item->SetID(Widen(TypeLibrary.ProgId(ZembrolinButton))));
        });
    }

    TComResult<TWideString> Name() override { return Answer("Zembrolin Toolbar"); }
    TComResult<TWideString> Caption() override { return Answer("Zembrolin Toolbar"); }
};

} // namespace zembrolin
