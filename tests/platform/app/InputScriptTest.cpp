/*
 * Checks that script text becomes events sorted by frame, and that FeedUpTo plays those due into
 * Input while returning application events to the caller.
 */
#include "platform/app/InputScript.h"

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/core/Input.h"

using namespace engine;

namespace {

class InputScriptTest : public EngineFixture {};

TEST_F(InputScriptTest, ParsesEveryVerbAndSkipsBadLines) {
  InputScript s = InputScript::Parse(
      "# drag a tile\n"
      "3 down 10 20\n"
      "3 move 15.5 20   # trailing comment\n"
      "4 up 30 20\n"
      "2 tap 100 200\n"
      "5 key escape\n"
      "5 key AC Back\n"
      "6 focus off\n"
      "7 pause on\n"
      "\n"
      "x tap 1 2\n"
      "8 tap 1\n"
      "8 jump 1 2\n"
      "8 focus maybe\n"
      "-1 tap 1 2\n");
  // The five are the frame "x", the tap without y, the unknown verb "jump", the focus value
  // "maybe" and the negative frame; blank and comment lines do not count.
  EXPECT_EQ(s.badLines(), 5u);
  ASSERT_EQ(s.events().size(), 8u);
  EXPECT_EQ(s.events()[0].kind, ScriptedEvent::Kind::Tap);  // sorted by frame
  // Lines are counted from 1 and include the comment line, so the tap keeps number 5 although
  // sorting moved it to the front.
  EXPECT_EQ(s.events()[0].line, 5);
  EXPECT_EQ(s.events()[2].position, Vector2(15.5f, 20.f));
  EXPECT_EQ(s.events()[5].key, "AC Back");
  EXPECT_FALSE(s.events()[6].on);
  EXPECT_TRUE(s.events()[7].on);
}

TEST_F(InputScriptTest, FeedsPointerAndKeysFrameByFrame) {
  InputScript s = InputScript::Parse("1 tap 5 6\n2 down 1 1\n2 move 2 2\n4 up 3 3\n4 key Escape\n4 focus off\n");
  EXPECT_TRUE(s.FeedUpTo(1).empty());
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_TRUE(Input::GetPointerUp());
  // A tap presses and releases within one frame: both edges are set, yet nothing is held.
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_EQ(Input::pointerEvents().size(), 2u);
  // Clears the press and release edges; without it they would still show in the next frame.
  Input::EndFrame();

  s.FeedUpTo(2);
  EXPECT_TRUE(Input::GetPointer());
  EXPECT_EQ(Input::pointerPosition(), Vector2(2, 2));
  Input::EndFrame();
  s.FeedUpTo(3);
  EXPECT_TRUE(Input::GetPointer());  // still held
  EXPECT_FALSE(Input::GetPointerDown());
  Input::EndFrame();

  // Focus comes back for the caller to act on, while the release and the key of the same frame
  // have gone into Input.
  auto app = s.FeedUpTo(4);
  ASSERT_EQ(app.size(), 1u);
  EXPECT_EQ(app[0].kind, ScriptedEvent::Kind::Focus);
  EXPECT_TRUE(Input::GetPointerUp());
  // The script says "Escape", so key names match regardless of case.
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_TRUE(s.finished());
}

TEST_F(InputScriptTest, MissingFileIsAnError) {
  EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt").has_value());
}

}  // namespace
