/*
 * Checks the COM layer from the bottom up: text conversion, identifiers, the passage of exceptions
 * as status codes, and the creation of registered classes. A small dispatch object that doubles
 * its argument takes the path of a real call, from name to object to Invoke and back.
 */
#include "platform/com/activation.h"
#include "platform/com/dispatch.h"
#include "platform/com/object.h"

#include <gmock/gmock.h>

namespace zembrolin {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr TGuid CoDoubler{"{15f4ba58-2d91-4181-8434-0663e436f1af}"};

// Ignores the method's name and kind. A missing or unsuitable argument throws inside SafeCall,
// which turns it into a failed result instead of letting it cross the interface.
class TDoubler final : public TComObject<IDispatch> {
    TComResult<TVariant> Invoke(const TWideString&, TInvokeKind, const TArguments& list) override
    {
        return SafeCall([&] { return 2 * VarToInt(list.at(0)); });
    }
};

// Narrow must undo Widen even for bytes that are not UTF-8, so text of unknown encoding passes
// through without loss.
TEST(WideString, EveryByteSequenceComesBackAsItWas)
{
    EXPECT_EQ(Widen("Forêt € 🌲"), u"Forêt € 🌲");
    // Latin-1, a sequence cut short, an overlong one, an encoded surrogate, beyond the last plane.
    for (const char* text :
         {"", "Forêt € 🌲", "For\xEAt", "\xE2\x82", "\xC0\xAF", "\xED\xB3\xA9", "\xF5\x80\x80\x80"})
        EXPECT_EQ(Narrow(Widen(text)), text);
}

TEST(Guid, OnlyTheFormWithBracesIsRead)
{
    // Lower case is read, upper case is written.
    EXPECT_EQ(CoDoubler.Text(), "{15F4BA58-2D91-4181-8434-0663E436F1AF}");
    for (const char* text :
         {"", "15F4BA58-2D91-4181-8434-0663E436F1AF", "{15F4BA58-2D91-4181-8434-0663E436F1AG}"})
        EXPECT_THROW(TGuid{text}, EConvertError) << text;
}

TEST(Status, AnExceptionCrossesAsStatusAndMessage)
{
    const HResult plain = SafeCall([] { throw EInOutError("disk full"); });
    EXPECT_EQ(plain, E_UNEXPECTED);
    // OleCheck joins the status with the message that SafeCall put aside, and takes that message
    // away.
    EXPECT_THAT([&] { OleCheck(plain); }, ThrowsMessage<EOleError>(StrEq("disk full")));
    EXPECT_FALSE(GetErrorInfo()) << "a message is handed over once";

    // An EOleError keeps its own code, while other exceptions, even a thrown int, become
    // E_UNEXPECTED.
    EXPECT_EQ(SafeCall([] { throw EOleError(E_POINTER, ""); }), E_POINTER);
    EXPECT_EQ(SafeCall([] { throw 7; }), E_UNEXPECTED);
    // S_FALSE is a success code, so testing for S_OK alone would be wrong.
    EXPECT_NO_THROW(OleCheck(S_FALSE));
}

TEST(Activation, AClassCanBeCreatedWhileItIsOffered)
{
    {
        const TClassRegistration offer(CoDoubler, MakeCom<TDoubler>, "Test.Doubler");
        const TOleObject doubler = CreateOleObject("test.doubler");
        EXPECT_EQ(VarToInt(doubler.Call("Double", {21})), 42);
        EXPECT_THAT([&] { doubler.Call("Double", {u"21"}); },
                    ThrowsMessage<EOleError>(HasSubstr("not a number")));

        EXPECT_FALSE(CreateComObject(CoDoubler).Query<IClassFactory>());
        EXPECT_THROW(CreateComObject(CoDoubler).As<IClassFactory>(), EOleError);
        // The objects made in the two lines above died with their statements, so the doubler is
        // the one left.
        EXPECT_EQ(ModuleObjectCount, 1);
    }
    // The doubler is destroyed before the registration, in reverse order of declaration, and both
    // are gone here.
    EXPECT_EQ(ModuleObjectCount, 0);
    EXPECT_THROW(CreateOleObject("Test.Doubler"), EOleError);
    EXPECT_THROW(CreateComObject(CoDoubler), EOleError);
}

} // namespace
} // namespace zembrolin
