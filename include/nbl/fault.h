// What went wrong with a request: one line in the tools' own words, naming the
// input as the request named it, and for a run of arrays the element; and a
// result that holds either its value or its fault.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace nbl {

struct Fault {
  enum class Kind {
    UnknownInput,  // no input has the name given (the nearest one is suggested)
    NotANumber,    // a value that is not a number, or not finite, or of the wrong kind
    Refused,       // a value the dialog refuses ("diameter=0: refused (accepted: ...)")
    Excluded,      // inputs that exclude each other (a hood and an AP cap)
    NoEffect,      // an input the dialog never asks with the others given
    Shape,         // arrays that do not broadcast together
    Request,       // anything else wrong with a request: a range, a table, a combination
    Output,        // an output that could not be written
  };
  Kind kind = Kind::Request;
  std::string input;               // the input's name as given, "" when it is not one input's
  std::string message;             // one line
  std::vector<std::size_t> index;  // the element of the input's array, or the point, if any
};

// Thrown by Result::value() when it holds a fault.
class FaultError : public std::runtime_error {
 public:
  explicit FaultError(Fault fault) : std::runtime_error(fault.message), fault_(std::move(fault)) {}
  const Fault& fault() const { return fault_; }

 private:
  Fault fault_;
};

template <typename T>
class Result {
 public:
  Result(T value) : held_(std::move(value)) {}      // NOLINT: a value converts
  Result(Fault fault) : held_(std::move(fault)) {}  // NOLINT: so does a fault
  bool ok() const { return held_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // The value; throws FaultError with the fault when there is none.
  const T& value() const& {
    if (!ok()) throw FaultError(std::get<1>(held_));
    return std::get<0>(held_);
  }
  T&& value() && {
    if (!ok()) throw FaultError(std::get<1>(held_));
    return std::get<0>(std::move(held_));
  }
  const T* operator->() const { return &value(); }
  const T& operator*() const { return value(); }
  // The fault; only when !ok().
  const Fault& fault() const { return std::get<1>(held_); }

 private:
  std::variant<T, Fault> held_;
};

}  // namespace nbl
