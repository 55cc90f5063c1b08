// The frame data of "if", "switch" and "for" is reused by the next frame of
// the same atom: these tests run one compiled function many times, nested
// in itself and one after another, and check that each frame starts afresh.
#include <gtest/gtest.h>

#include "language_fixture.h"

namespace {

using FrameData = xTest::LanguageFixture;

TEST_F(FrameData, EachFrameOfAKeywordStartsAfresh)
{
    // Statements that call a function take frames, so each keyword below
    // keeps its block while the calls inside it run.
    AddModules({{"m", "{id func {v}}{{return v}}"
                      "{pick func {n int}}{{if {== n 0} {con \"zero\"} elif {== {id n} 1} {con \"one\"} "
                      "elif {== n 2} {pick 1} {con \"two\"} else {con \"many\"}}}"
                      "{kind func {n int}}{{switch {id n} {case 0 {con \"z\"}} {case 1 {kind 0} {con \"o\"}} "
                      "{default {con \"d\"}}}}"
                      "{count func {n int}}{{for i 1 n {con {id i}} {if {== i 2} {count 1}}}}"}});
    Check({
        {"{pick 2}", "none", "one\ntwo\n"},
        {"{pick 0}", "none", "zero\n"},
        {"{pick 3}", "none", "many\n"},
        {"{pick 2}", "none", "one\ntwo\n"},
        {"{kind 1}", "none", "z\no\n"},
        {"{kind 5}", "none", "d\n"},
        {"{kind 1}", "none", "z\no\n"},
        {"{count 3}", "none", "1\n2\n1\n3\n"},
        {"{count 2}", "none", "1\n2\n1\n"},
        {"{count 3}", "none", "1\n2\n1\n3\n"},
    });
}

}  // namespace
