/*
 * Steps an empty engine once; reaching SUCCEED is the whole check.
 */
#include <gtest/gtest.h>
#include "engine/core/engine.h"
TEST(EngineSmoke, Creates) { engine::Engine e; e.Step(0.016f); SUCCEED(); }
