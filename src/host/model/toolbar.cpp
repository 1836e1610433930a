/*
 * Turns the registered toolbar classes into toolbars with live commands. Each toolbar names its
 * commands by ProgID, and each command is created from that name and given the hook before it
 * joins the list.
 */
#include "host/model/toolbar.h"

#include "platform/com/activation.h"
#include "platform/com/object.h"
#include "platform/com/registry.h"

namespace zembrolin::host {

namespace {

class TItemDef final : public TComObject<IItemDef> {
public:
    HResult SetID(const TWideString& progId) override
    {
        return SafeCall([&] { FProgId = Narrow(progId); });
    }

    std::string FProgId;
};

TComPtr<ICommand> CreateCommand(IToolBarDef& toolbar, int position, const TComPtr<IUnknown>& hook)
{
    // The toolbar writes the ProgID into this object through SetID, so it can be read only after
    // GetItemInfo has returned.
    const auto item = MakeCom<TItemDef>();
    OleCheck(toolbar.GetItemInfo(position, item));
    TComPtr<ICommand> command = CreateComObject(ProgIDToClassID(item->FProgId)).As<ICommand>();
    OleCheck(command->OnCreate(hook));
    return command;
}

} // namespace

std::vector<TToolbar> LoadToolbars(const TComPtr<IUnknown>& hook)
{
    std::vector<TToolbar> toolbars;
    for (const TGuid& classId : ClassesInCategory(CommandBarsCategory)) {
        const TComPtr<IToolBarDef> definition = CreateComObject(classId).As<IToolBarDef>();
        // The reference stays valid because nothing else is added to the vector until the next
        // pass.
        TToolbar& toolbar = toolbars.emplace_back();
        toolbar.Caption = Narrow(OleCheck(definition->Caption()));
        // Positions count from 0, and the commands keep the toolbar's order.
        for (int i = 0; i < OleCheck(definition->ItemCount()); ++i)
            toolbar.Commands.push_back(CreateCommand(*definition, i, hook));
    }
    return toolbars;
}

} // namespace zembrolin::host
