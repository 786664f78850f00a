/*
 * Maps a sample record to JSON and back through the list of names and members that it declares
 * itself. The tests hold the mapping to an exact round trip, to defaults for values that do not
 * fit, and to an exception for text that is no object.
 */
#include "base/json_mapping.h"

#include <gtest/gtest.h>

namespace {

enum class Shape { Round, Square };

struct Tile {
    Shape shape = Shape::Round;
    std::string name = "plain";
    int count = 7;
    std::int64_t ticks = 0;
    float size = 0.1f;
    std::vector<std::shared_ptr<Tile>> neighbours;

    static void Fields(auto&& field) {
        field("shape", &Tile::shape);
        field("name", &Tile::name);
        field("count", &Tile::count);
        field("ticks", &Tile::ticks);
        field("size", &Tile::size);
        field("neighbours", &Tile::neighbours);
    }
};

TEST(JsonMapping, WritesFieldsInOrderAndReadsThemBackExactly) {
    // 638000000000000001 lies above 2^53, so it would lose its last digit on the way through a
    // double. Likewise 0.35 must be written as a float, since widened it reads 0.34999999.
    const std::string json =
        R"({"shape":1,"name":"\"é\"","count":-2,"ticks":638000000000000001,"size":0.35,"neighbours":[]})";
    EXPECT_EQ(ToJson(FromJson<Tile>(json)), json);
}

TEST(JsonMapping, KeepsDefaultsWhereTheJsonDoesNotFit) {
    // 1e12 exceeds an int, so count stays 7. The null neighbour is dropped instead of stored,
    // which leaves one element.
    const Tile tile =
        FromJson<Tile>(R"({"name":3,"count":1e12,"size":null,"other":1,"neighbours":[null,{"count":2}]})");
    EXPECT_EQ(tile.name, "plain");
    EXPECT_EQ(tile.count, 7);
    EXPECT_EQ(tile.size, 0.1f);
    ASSERT_EQ(tile.neighbours.size(), 1u);
    EXPECT_EQ(tile.neighbours[0]->count, 2);
}

TEST(JsonMapping, RefusesWhatIsNoObject) {
    for (const std::string& text :
         {std::string(), std::string("[1]"), std::string("{\"a\":"), std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Tile>(text), std::runtime_error);
    }
}

}  // namespace
