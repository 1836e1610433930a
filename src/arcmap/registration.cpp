/*
 * Writes or deletes the registry keys of the command and the toolbar; the extension is not entered
 * in a category here.
 */
#include "arcmap/registration.h"

#include "arcmap/classes.h"
#include "platform/com/registry.h"

namespace zembrolin {

void RegisterClassInCategory(const TGuid& category, const TGuid& classId)
{
    // The key alone marks the membership, so its value stays empty.
    ClassesRoot().Write(CategoryKey(classId, category), "", "");
}

void UnregisterClassKey(const TGuid& classId)
{
    ClassesRoot().DeleteTree(ClassKey(classId));
}

// Unregistering ignores the category, because the whole class key is deleted.
void UpdateCategoryRegistration(const TGuid& category, const TGuid& classId, bool doRegister)
{
    if (doRegister)
        RegisterClassInCategory(category, classId);
    else
        UnregisterClassKey(classId);
}

void RegisterCategories(bool doRegister)
{
    UpdateCategoryRegistration(CommandsCategory, ZembrolinButton.Id, doRegister);
    UpdateCategoryRegistration(CommandBarsCategory, ZembrolinToolbar.Id, doRegister);
}

} // namespace zembrolin
