/*
 * Loads the built plug-in library and tests it from outside, through its exported functions, the
 * registry and the COM interfaces of its classes. Each test starts with a registration, which
 * creating objects by name depends on, and ends by asking whether the library may be unloaded and
 * unregistering it. A test must therefore have released its objects when its body ends.
 */
#include "platform/arcobjects/plugin.h"
#include "platform/com/registry.h"
#include "platform/com/server.h"
#include "support/process.h"

#include <gmock/gmock.h>

#include <set>

namespace zembrolin {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

const std::string Button = "{6182FB37-13CF-42E0-8350-8F34FBC5F7E9}";
const std::string Extension = "{E7E1BAF7-3B11-4A63-9B16-2C9426EF827C}";
const std::string Toolbar = "{F1B59027-7BFB-4F4C-99F5-295717769F8D}";
const std::string TypeLib = "{2AEDED6D-E942-41D6-A601-9EEA45F0C528}";

/// Every key below this one, as "path" or "path=default value".
std::vector<std::string> KeysBelow(const std::string& key)
{
    // Lists a key before the keys below it. The empty key is the root, whose names get no leading
    // backslash. A default value that is empty gives "path=", a missing one just "path".
    std::vector<std::string> lines;
    for (const std::string& name : ClassesRoot().SubKeys(key)) {
        const std::string path = key.empty() ? name : key + "\\" + name;
        const std::optional<std::string> value = ClassesRoot().Read(path);
        lines.push_back(value ? path + "=" + *value : path);
        std::ranges::copy(KeysBelow(path), std::back_inserter(lines));
    }
    return lines;
}

class TItem final : public TComObject<IItemDef> {
public:
    HResult SetID(const TWideString& progId) override
    {
        return SafeCall([&] {
            // The exception becomes a failed result with its text as error information, which the
            // toolbar has to hand on.
            if (Locked)
                throw EOleError(E_INVALIDARG, "locked");
            Id = progId;
        });
    }

    bool Locked = false;
    // The starting text shows whether SetID was called at all.
    TWideString Id = u"untouched";
};

class Library : public testing::Test {
protected:
    // Without the registration no class could be found, so a failure here ends the test at once.
    void SetUp() override { ASSERT_EQ(Dll.RegisterServer(), S_OK); }

    void TearDown() override
    {
        EXPECT_EQ(Dll.CanUnloadNow(), S_OK);
        // Must succeed even when the test has unregistered the library itself.
        EXPECT_EQ(Dll.UnregisterServer(), S_OK);
    }

    template <class I>
    static TComPtr<I> Create(const char* progId)
    {
        return CreateComObject(ProgIDToClassID(progId)).As<I>();
    }

    const TComLibrary Dll{LIBRARY_PATH};
};

TEST_F(Library, ExportsFourFunctionsAndNothingElse)
{
    // The tool prints bare names, sorted, one per line, so any further export would change the
    // text.
    EXPECT_EQ(RunProcess({NM_PATH, "-D", "--defined-only", "-j", LIBRARY_PATH}).Output,
              "DllCanUnloadNow\nDllGetClassObject\nDllRegisterServer\nDllUnregisterServer\n");
}

TEST_F(Library, RegisteringWritesExactlyItsKeysHoweverOften)
{
    // Each class adds seven lines and a category two more. With this key that makes 1 + 3 * 7 + 2
    // * 2 = 26, and the registry may hold nothing else.
    std::vector<std::string> expected = {"CLSID"};
    const auto expectClass = [&](const std::string& id, const std::string& progId,
                                 const std::string& description, const std::string& category) {
        const std::string key = "CLSID\\" + id;
        expected.insert(expected.end(),
                        {key + "=" + description, key + "\\InprocServer32=" LIBRARY_PATH,
                         key + "\\ProgID=" + progId, key + "\\TypeLib=" + TypeLib,
                         key + "\\Version=1.0", progId + "=" + description,
                         progId + "\\Clsid=" + id});
        if (!category.empty())
            expected.insert(expected.end(), {key + "\\implemented categories",
                                             key + "\\implemented categories\\" + category + "="});
        // A named value, which KeysBelow does not list, so it is read separately.
        EXPECT_EQ(ClassesRoot().Read(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    };
    expectClass(Button, "zembrolin.ZembrolinButton", "ICommandImpl_Zembrolin",
                "{B56A7C42-83D4-11D2-A2E9-080009B6F22B}");
    expectClass(Toolbar, "zembrolin.ZembrolinToolbar", "ZembrolinToolbar",
                "{B56A7C4A-83D4-11D2-A2E9-080009B6F22B}");
    expectClass(Extension, "zembrolin.ZembrolinExtension", "ZembrolinExtension", "");

    EXPECT_THAT(KeysBelow(""), UnorderedElementsAreArray(expected));
    // Registering again must neither fail nor add a key.
    EXPECT_EQ(Dll.RegisterServer(), S_OK);
    EXPECT_THAT(KeysBelow(""), UnorderedElementsAreArray(expected));
}

TEST_F(Library, UnregisteringLeavesNoKeyOfItsClasses)
{
    // A foreign key inside the class's own tree goes with the class, while one outside must stay.
    ClassesRoot().Write("CLSID\\" + Button + "\\Foreign\\Key", "", "added by another program");
    ClassesRoot().Write("Another.Program", "", "stays");

    EXPECT_EQ(Dll.UnregisterServer(), S_OK);

    // The CLSID key is shared by all classes, so it stays even when empty.
    EXPECT_THAT(KeysBelow(""), ElementsAre("Another.Program=stays", "CLSID"));
    EXPECT_EQ(FindTypeLib(TGuid(TypeLib)), nullptr);
    // Left behind, this key would upset the test that compares the whole registry.
    ClassesRoot().DeleteTree("Another.Program");
}

TEST_F(Library, EachClassAnswersWhatTheTypeLibrarySays)
{
    const TTypeLibrary* types = FindTypeLib(TGuid(TypeLib));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->CoClasses.size(), 3U);
    for (const TCoClass* coClass : types->CoClasses) {
        const TComPtr<IUnknown> object = CreateComObject(coClass->Id);
        // The first object is still held, so a different pointer proves that each call makes a new
        // one.
        EXPECT_NE(object, CreateComObject(coClass->Id));
        for (const TGuid& iid : coClass->Interfaces)
            EXPECT_TRUE(OleCheck(object->QueryInterface(iid))) << iid.Text();
        EXPECT_TRUE(object.Query<IDispatch>());
        // While an object lives, the library must refuse to be unloaded.
        EXPECT_EQ(Dll.CanUnloadNow(), S_FALSE);
    }
    TComPtr<IClassFactory> factory;
    // The type library's id is well formed but names no class.
    EXPECT_EQ(Dll.GetClassObject(TGuid(TypeLib), factory), E_NOCLASS);
}

TEST_F(Library, CommandAndExtensionSayWhoTheyAre)
{
    const auto command = Create<ICommand>("zembrolin.ZembrolinButton");
    EXPECT_TRUE(OleCheck(command->Enabled()));
    EXPECT_EQ(OleCheck(command->Name()), u"Zembrolin.ICommandImpl_Zembrolin");
    const TBitmap& bitmap = *OleCheck(command->Bitmap());
    EXPECT_EQ(std::pair(bitmap.Width, bitmap.Height), std::pair(20, 20));
    // One entry per pixel, 20 * 20 = 400; the set below holds just the six values 0 to 5, each
    // used at least once.
    EXPECT_EQ(bitmap.Pixels.size(), 400U);
    EXPECT_THAT(std::set(bitmap.Pixels.begin(), bitmap.Pixels.end()),
                ElementsAre(0, 1, 2, 3, 4, 5));

    const auto extension = Create<IExtension>("zembrolin.ZembrolinExtension");
    EXPECT_EQ(OleCheck(extension->Name()), u"Zembrolin");
    EXPECT_EQ(OleCheck(extension.As<IExtensionConfig>()->ProductName()), u"ZEMBROLIN");
}

TEST_F(Library, TheToolbarHoldsTheCommandAndPassesOnAFailure)
{
    const auto toolbar = Create<IToolBarDef>("zembrolin.ZembrolinToolbar");
    const auto item = MakeCom<TItem>();
    EXPECT_EQ(OleCheck(toolbar->ItemCount()), 1);
    // Positions count from 0, so 1 is behind the only item: the call succeeds but leaves the item
    // as it was.
    EXPECT_EQ(toolbar->GetItemInfo(1, item), S_OK);
    EXPECT_EQ(item->Id, u"untouched");
    EXPECT_EQ(toolbar->GetItemInfo(0, item), S_OK);
    EXPECT_EQ(item->Id, u"zembrolin.ZembrolinButton");

    item->Locked = true;
    EXPECT_EQ(toolbar->GetItemInfo(0, item), E_INVALIDARG);
    // The text comes from the item, but the source is the toolbar, through which the caller got
    // the error.
    const TErrorInfo error = GetErrorInfo().value();
    EXPECT_EQ(error.Description, u"locked");
    EXPECT_EQ(error.Source, u"zembrolin.ZembrolinToolbar");
}

} // namespace
} // namespace zembrolin
