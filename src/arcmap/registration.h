#pragma once

#include "platform/com/guid.h"

// The keys that make the application offer the command and the toolbar.

namespace zembrolin {

void RegisterClassInCategory(const TGuid& category, const TGuid& classId);

/// Deletes the class's key with all below it, whoever wrote that.
void UnregisterClassKey(const TGuid& classId);

void UpdateCategoryRegistration(const TGuid& category, const TGuid& classId, bool doRegister);

/// Enters the command and the toolbar in their categories, or deletes their class keys.
void RegisterCategories(bool doRegister);

} // namespace zembrolin
