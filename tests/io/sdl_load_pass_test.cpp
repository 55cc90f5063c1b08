/*
 * Drives a small loader through a whole load pass, in which one LoadIt is called for the opening
 * mark, for each item and for the closing mark, and tells them apart by the iterator's flags. The
 * loader's own trace shows what it was called with and in which order. An item has to be taken
 * before the walk steps on, or the pass ends in an error. The last test turns to the writer, whose
 * text can be dropped and its target changed before it ends.
 */
#include <gtest/gtest.h>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "sdl_fixture.h"
#include "support/throwing_handler.h"

using namespace xIo::xSdl;
using xTest::eTextReader;

namespace {

// A loader as a resource writes it: it sees the opening mark, each item and
// the closing mark, and takes the items it knows.
struct eUnitLoader {
    // Item entries begin with a space and the marks have none, so the trace shows whether a mark
    // came before, between or after the items.
    string seen;
    int speed = 0;

    void LoadIt(eReaderIterator& it)
    {
        // The marks stand on no item, so they are sorted out before a key is asked for.
        if (it.Flags() & eReaderIterator::opening) {
            seen += "<";
        } else if (it.Flags() & eReaderIterator::closing) {
            seen += ">";
        } else if (it.IsKey("speed")) {
            it >> speed;
            seen += " speed";
        } else if (it.Token().text == "legacy") {
            // An obsolete key: taken and its values passed over.
            it.MarkHandled();
            // Marking alone would leave 1, "two" and {x 3} unread, and the step to the next item
            // expects the end of the block.
            it.Reader().SkipBlock(true);
            seen += " legacy";
        }
    }
};

// The walk of a load pass: the opening mark, every item, the closing mark.
void Load(eReader& r, eUnitLoader& loader)
{
    eReaderIterator opening = eReaderIterator::Opening(r);
    loader.LoadIt(opening);
    for (eReaderIterator it = r.begin(); it != r.end(); ++it)
        loader.LoadIt(it);
    // Unlike the opening mark, this one is given no reader; LoadIt looks at nothing but its flags.
    eReaderIterator closing = eReaderIterator::Closing();
    loader.LoadIt(closing);
}

TEST(SdlLoadPass, MarksSurroundTheItemsAndHandledItemsPass)
{
    xTest::eThrowingHandlerGuard guard;
    eTextReader r("{speed 4} {legacy 1 \"two\" {x 3}} {speed 5}");
    eUnitLoader loader;
    Load(r.reader, loader);
    EXPECT_EQ(loader.seen, "< speed legacy speed>");
    // A repeated key is taken again, so 5 replaces the 4 read first.
    EXPECT_EQ(loader.speed, 5);
}

TEST(SdlLoadPass, MarksStandAtPositionZeroOnNoItem)
{
    eTextReader r("{a 1}");
    const eReaderIterator opening = eReaderIterator::Opening(r.reader);
    const eReaderIterator closing = eReaderIterator::Closing();
    EXPECT_EQ(opening.Flags(), eReaderIterator::opening);
    EXPECT_EQ(closing.Flags(), eReaderIterator::closing);
    EXPECT_EQ(opening.Depth(), 0);
    EXPECT_EQ(closing.Depth(), 0);
    EXPECT_EQ(&opening.Reader(), &r.reader);
    EXPECT_FALSE(opening.Matched());
}

TEST(SdlLoadPass, AnItemNoLoaderTakesIsStillAnError)
{
    // No branch of LoadIt fits "unknown", so the item is neither read nor marked.
    EXPECT_EQ(std::string(xTest::ErrorTextOf([] {
                  eTextReader r("{speed 4} {unknown 1}");
                  eUnitLoader loader;
                  Load(r.reader, loader);
              })),
              "SDL: unexpected token (sdl_reader, 625)\n> \n\n1:\t{speed 4} {unknown\xAB 1}");
}

TEST(SdlLoadPass, TokenIsTheItemName)
{
    xTest::eThrowingHandlerGuard guard;
    eTextReader r("{Speed 1} {\"Long Name\" 2}");
    string names;
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it) {
        names += it.Token().text + ";";
        it.MarkHandled();
        it.Reader().SkipBlock(true);
    }
    // The bare name comes out lower-cased, the quoted one keeps its capitals and its space.
    EXPECT_EQ(names, "speed;Long Name;");
}

TEST(SdlWriterClear, ForgetsTheTextWrittenSoFar)
{
    xIo::eMemoryStream first;
    xIo::eMemoryStream second;
    {
        // The streams are declared outside this scope so that they outlive the writer and are
        // looked at after it has ended.
        eWriter w(&first);
        w << begb << ident("lost") << 1 << endb;
        w.Clear();
        EXPECT_FALSE(w.Opened());
        EXPECT_TRUE(w.Open(&second));
        w << ident("kept");
    }
    EXPECT_EQ(first.Size(), 0);
    EXPECT_EQ(string(reinterpret_cast<const char*>(second.Buffer()), size_t(second.Size())), "kept");
}

}  // namespace
