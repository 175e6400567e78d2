#include <gtest/gtest.h>

#include "core/base/Operation.h"

using namespace quillbee;

TEST(OperationTest, TheStoredNumbersAndCodesNameTheSameOperations) {
  struct Case {
    Operation op;
    int number, code;
    const char* sign;
    int result;  // of 12 op 3
  };
  const Case cases[] = {{Operation::Addition, 1, 0, "+", 15},
                        {Operation::Subtraction, 2, 1, "-", 9},
                        {Operation::Multiplication, 3, 2, "x", 36},
                        {Operation::Division, 4, 3, "/", 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(operationNumber(c.op), c.number);
    EXPECT_EQ(operationCode(c.op), c.code);
    EXPECT_EQ(operationFromNumber(c.number), c.op);
    EXPECT_EQ(operationFromCode(c.code), c.op);
    EXPECT_EQ(operationSign(c.op), QLatin1String(c.sign));
    EXPECT_EQ(operationResult(c.op, 12, 3), c.result);
  }
  for (int outside : {-1, 5, 100}) EXPECT_FALSE(operationFromNumber(outside)) << outside;
  EXPECT_FALSE(operationFromNumber(0));
  EXPECT_FALSE(operationFromCode(4));
  EXPECT_EQ(operationResult(Operation::Division, 7, 0), 0);
}
