#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace quillbee {

// The four operations the drills know, in the order the options list them.
enum class Operation { Addition, Subtraction, Multiplication, Division };

inline constexpr std::array<Operation, 4> kOperations{Operation::Addition, Operation::Subtraction,
                                                      Operation::Multiplication, Operation::Division};

// The numbers 1..4 of the stored options and the drawing routines: gStudyType, mOpIndex, the
// elements of gPracticeTypes and the first argument of DrawProblem.
std::optional<Operation> operationFromNumber(int number);
constexpr std::int16_t operationNumber(Operation op) { return static_cast<std::int16_t>(static_cast<int>(op) + 1); }

// The codes 0..3 of the option controls (optType, chkType), of the problem on display (mOpCode)
// and of the wrong-answer list's entries.
std::optional<Operation> operationFromCode(int code);
constexpr std::int16_t operationCode(Operation op) { return static_cast<std::int16_t>(op); }

// "+", "-", "x" or "/", as written on paper and in the titles. The times and division signs are
// the ones the program's language writes ("x" and "/" in English, "·" and ":" in German).
QString operationSign(Operation op);

// first op second. A division by 0 gives 0 (the options never let one happen); a division
// that does not come out even gives the whole part.
int operationResult(Operation op, int first, int second);

}  // namespace quillbee
