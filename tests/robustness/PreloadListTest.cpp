// The loading scene's list reader, as the preload fuzzer drives it.
#include <gtest/gtest.h>

#include "app/LoadingScene.h"

namespace {

TEST(PreloadList, EveryLineIsAPathAsItStands) {
    using List = std::vector<std::string>;
    EXPECT_EQ(LoadingScene::listFromText(""), List{});
    EXPECT_EQ(LoadingScene::listFromText("images/a.png\nsounds/b.mp3\n"),
              (List{"images/a.png", "sounds/b.mp3"}));
    // No trimming: a carriage return stays, a blank line in the middle is an empty path, and a
    // last line without a line feed counts.
    EXPECT_EQ(LoadingScene::listFromText("a\r\n\nb"), (List{"a\r", "", "b"}));
}

}  // namespace
