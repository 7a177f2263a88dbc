// The Python module's skin over the library: keyword arguments into the
// library's inputs (Keyword naming), NumPy arrays handed over as they lie in
// memory, the library's faults raised as Python exceptions with its words,
// and its values as NumPy single-precision floats. No rule, number text or
// message of its own: every one is the library's.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "nbl/nbl.h"

namespace py = pybind11;

namespace {

// The module's exception types, made once at import and kept by the module.
struct Exceptions {
  py::object refused;  // RefusedInput, a ValueError
};

// The holder is filled once by the module body at import, and raise depends on that: until then
// `refused` is a null object. It is never deleted, so no Python reference is dropped during
// process exit, when the interpreter may already be gone.
Exceptions& exceptions() {
  static Exceptions* e = new Exceptions();  // lives as long as the interpreter's module
  return *e;
}

// Turns a fault into a pending Python exception and then into the C++ exception that pybind11
// carries back to the caller. It creates Python objects throughout, so the calling thread must
// hold the interpreter's lock.
[[noreturn]] void raise(const nbl::Fault& f) {
  py::object type;
  switch (f.kind) {
    case nbl::Fault::Kind::UnknownInput:
      // TypeError is what Python itself raises for an unexpected keyword argument, so an unknown
      // input behaves like a misspelt one.
      type = py::reinterpret_borrow<py::object>(PyExc_TypeError);
      break;
    case nbl::Fault::Kind::NotANumber:
    case nbl::Fault::Kind::Refused:
    case nbl::Fault::Kind::Excluded:
    case nbl::Fault::Kind::NoEffect:
      type = exceptions().refused;
      break;
    case nbl::Fault::Kind::Output:
      type = py::reinterpret_borrow<py::object>(PyExc_OSError);
      break;
    default:
      type = py::reinterpret_borrow<py::object>(PyExc_ValueError);
      break;
  }
  py::object error = type(f.message);
  // Callers may read .input and .index on every exception raised here except the OSError, which
  // gets neither. An empty name or index becomes None; an index of {1, 2} becomes the tuple (1,
  // 2), usable directly as a NumPy subscript.
  if (f.kind != nbl::Fault::Kind::Output) {
    error.attr("input") = f.input.empty() ? py::object(py::none()) : py::str(f.input);
    error.attr("index") =
        f.index.empty() ? py::object(py::none()) : py::object(py::tuple(py::cast(f.index)));
  }
  // The order matters: error_already_set takes over whatever error Python has pending, so the
  // error must be set first. Passing the instance instead of a message keeps the attributes set
  // above.
  PyErr_SetObject(type.ptr(), error.ptr());
  throw py::error_already_set();
}

// Unwraps a result by moving its value out, or leaves through raise. Since raise does not return,
// value() is reached only on success. It needs the interpreter's lock whenever the result can be a
// fault.
template <typename T>
T take(nbl::Result<T>&& r) {
  if (!r.ok()) raise(r.fault());
  return std::move(r).value();
}

// The counterpart of take for library calls that report only a fault: an empty optional means
// success.
void check(const std::optional<nbl::Fault>& f) {
  if (f) raise(*f);
}

// The NumPy type is looked up on the first call and then kept for good, so later values cost one
// call and no import. The pointer is not freed, which avoids releasing a Python object after the
// interpreter has ended.
py::object float32(float value) {
  static py::object* type = new py::object(py::module_::import("numpy").attr("float32"));
  return (*type)(value);
}

// One keyword argument into the inputs: a flag, a number, or None for not given.
void set_input(nbl::Inputs& inputs, const std::string& name, const py::handle& value) {
  // None leaves the input untouched, so passing name=None has the same effect as leaving the
  // keyword out.
  if (value.is_none()) return;
  // This test must come before the number test: Python's bool is a subclass of int, so True would
  // otherwise pass as the number 1. True and False are single objects, which makes the pointer
  // comparison enough.
  if (PyBool_Check(value.ptr())) {
    check(inputs.set_flag(name, value.ptr() == Py_True));
    return;
  }
  // Text is turned away even when it spells a number, so "0.3" in quotes is not parsed as 0.3. The
  // fault receives the value's repr, which shows the quotes to the user.
  if (py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value) ||
      !PyNumber_Check(value.ptr())) {
    check(nbl::type_fault(inputs, name, py::repr(value).cast<std::string>()));
    return;
  }
  check(inputs.set(name, PyFloat_AsDouble(value.ptr())));
}

// Builds the inputs in the dictionary's insertion order and stops at the first fault, so with two
// bad arguments the one given first is reported. Units and naming are fixed at construction,
// before any value is set.
nbl::Inputs inputs_of(const py::dict& kwargs, bool metric) {
  nbl::Inputs inputs(metric ? nbl::Units::Metric : nbl::Units::Imperial, nbl::Naming::Keyword);
  PyObject* key = nullptr;
  PyObject* value = nullptr;
  Py_ssize_t at = 0;
  // PyDict_Next lends its references and requires that the dictionary keeps its keys during the
  // loop, so nothing in the body may add or remove entries.
  while (PyDict_Next(kwargs.ptr(), &at, &key, &value)) {
    Py_ssize_t size = 0;
    const char* name = PyUnicode_AsUTF8AndSize(key, &size);
    // A key that is not a string has already set a Python error here, which is passed on
    // unchanged.
    if (name == nullptr) throw py::error_already_set();
    set_input(inputs, std::string(name, static_cast<std::size_t>(size)), value);
  }
  return inputs;
}

// A run's value by name: a float32, None where the cell is empty, the verdict's word.
py::object value_of(const nbl::Run& r, const std::string& name) {
  // The verdict is a word and not a number, so it is answered before the numeric lookup. A name
  // the run does not know leaves as std::out_of_range, which pybind11 shows as IndexError for
  // r["..."]; attribute access translates it itself.
  if (name == "VERDICT") return py::str(r.verdict());
  const std::optional<float> v = r.value(name);
  return v ? float32(*v) : py::none();
}

// A vector handed to NumPy without a copy, in the shape given.
template <typename T>
py::array to_array(std::vector<T>&& values, const std::vector<std::size_t>& shape) {
  // The vector moves to the heap so that its buffer outlives this call. The capsule becomes the
  // array's base object and deletes the vector once the last array or view using it is gone.
  auto* held = new std::vector<T>(std::move(values));
  py::capsule owner(held, [](void* p) { delete static_cast<std::vector<T>*>(p); });
  std::vector<py::ssize_t> strides(shape.size());
  py::ssize_t step = sizeof(T);
  // Strides are in bytes and built from the last dimension backwards, giving row-major order. For
  // floats in shape {2, 3}, the last stride is 4 and the first is 4 * 3 = 12.
  for (std::size_t d = shape.size(); d-- > 0;) {
    strides[d] = step;
    step *= static_cast<py::ssize_t>(shape[d]);
  }
  return py::array(py::dtype::of<T>(), shape, strides, held->data(), owner);
}

// The memory of a table's columns: one mapping for all of them, asked to be
// backed by huge pages where the system allows it (a map of a million points
// is 40 MB, whose faults page by page would cost a quarter of its time), left
// untouched so that each thread touches its own share first. The arrays made
// in it keep it alive.
class ColumnMemory {
 public:
  // Lays out the columns one after another, with one byte per point for verdicts at the end if
  // asked. mmap refuses a length of zero, so an empty grid still maps one byte.
  ColumnMemory(std::size_t columns, std::size_t points, bool with_verdicts)
      : columns_(columns),
        column_bytes_(round_up(points * sizeof(float))),
        size_(std::max<std::size_t>(1, columns * column_bytes_ + (with_verdicts ? points : 0))) {
    base_ = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base_ == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(base_, size_, MADV_HUGEPAGE);  // advice only: without it, ordinary pages
#endif
    // Base and size are copied into a record of their own because this object ends with the call
    // that made it, while the arrays live on. The capsule unmaps everything when its last holder
    // goes, so keeping a single column keeps the whole mapping.
    auto* held = new Held{base_, size_};
    owner_ = py::capsule(held, [](void* p) {
      auto* h = static_cast<Held*>(p);
      munmap(h->base, h->size);
      delete h;
    });
  }
  // With 10 points a column needs 40 bytes and takes 64, so column 2 begins at byte 128. The index
  // is not checked and must be below the count given to the constructor.
  float* column(std::size_t c) const {
    return reinterpret_cast<float*>(static_cast<char*>(base_) + c * column_bytes_);
  }
  // After the columns.
  std::uint8_t* verdicts() const {
    return static_cast<std::uint8_t*>(base_) + columns_ * column_bytes_;
  }
  // Wraps memory of this mapping without copying, in row-major order. Passing owner_ as the base
  // is what prevents NumPy from copying the data and keeps the mapping alive; `data` must
  // therefore point into this mapping.
  template <typename T>
  py::array array(T* data, const std::vector<py::ssize_t>& shape) const {
    return py::array_t<T>(shape, data, owner_);
  }

 private:
  struct Held {
    void* base;
    std::size_t size;
  };
  // Rounds up to a multiple of 64: 40 becomes 64, 68 becomes 128, and 0 stays 0. As the mapping
  // starts on a page boundary, each column starts on a 64-byte boundary, so two columns never
  // share such a block.
  static std::size_t round_up(std::size_t bytes) { return (bytes + 63) / 64 * 64; }
  std::size_t columns_;
  std::size_t column_bytes_;
  std::size_t size_;
  void* base_ = nullptr;
  py::capsule owner_;
};

// The request of a run over arrays: the arrays kept alive in `held` while the
// library reads them, without the interpreter's lock.
nbl::RunsRequest runs_request(const py::dict& fixed, const py::dict& arrays, bool metric,
                              std::vector<std::string> columns, std::size_t jobs,
                              const std::string& solve, std::vector<py::array_t<double>>& held) {
  nbl::RunsRequest request;
  request.fixed = inputs_of(fixed, metric);
  request.columns = std::move(columns);
  request.jobs = jobs;
  // Only these two words choose a solved input; with any other text `solve` stays unset and no
  // error is raised here.
  if (solve == "thickness") request.solve = nbl::Solved::Thickness;
  if (solve == "obliquity") request.solve = nbl::Solved::Obliquity;
  for (const auto& [key, value] : arrays) {
    // An array that already holds doubles is used as it is; other numeric data is converted into a
    // new array. On failure ensure clears Python's own error, hence the explicit TypeError below.
    py::array_t<double> a = py::array_t<double>::ensure(value);
    if (!a) throw py::type_error("an array of numbers is needed");
    // The request stores a bare pointer into the array, so this reference is what keeps a
    // converted copy from being freed at the end of the loop step. `held` must outlive every use
    // of the request.
    held.push_back(a);
    nbl::ArrayInput input{key.cast<std::string>(), a.data(), {}, {}};
    for (py::ssize_t d = 0; d < a.ndim(); ++d) {
      input.shape.push_back(static_cast<std::size_t>(a.shape(d)));
      // NumPy counts strides in bytes, the request in elements: a row-major {2, 3} array has 24
      // and 8, stored as 3 and 1. The cast keeps the division signed, so a reversed view's -8
      // gives -1.
      input.strides.push_back(a.strides(d) / static_cast<py::ssize_t>(sizeof(double)));
    }
    request.arrays.push_back(std::move(input));
  }
  return request;
}

}  // namespace

PYBIND11_MODULE(_nbl, m) {
  m.doc() = "The Navy Ballistic Limit calculator's library, as the nbl package uses it.";
  // The type must exist before any function can fail, since raise uses it. The creating call
  // returns a new reference, so it is stolen, not borrowed. With ValueError as base, code that
  // catches ValueError also catches this one.
  exceptions().refused = py::reinterpret_steal<py::object>(
      PyErr_NewExceptionWithDoc("nbl.RefusedInput",
                                "An input the calculator's dialog refuses, in the words of "
                                "nblsweep; .input names it, .index is its element in an array.",
                                PyExc_ValueError, nullptr));
  m.attr("RefusedInput") = exceptions().refused;
  m.attr("__version__") = nbl::version();

  py::class_<nbl::InputInfo>(m, "InputInfo")
      .def_readonly("name", &nbl::InputInfo::name)
      .def_readonly("keyword", &nbl::InputInfo::keyword)
      .def_readonly("label", &nbl::InputInfo::label)
      .def_readonly("meaning", &nbl::InputInfo::meaning)
      .def_readonly("unit", &nbl::InputInfo::unit)
      .def_readonly("yes_no", &nbl::InputInfo::yes_no)
      .def_readonly("startup", &nbl::InputInfo::startup)
      .def_readonly("asked", &nbl::InputInfo::asked);
  py::class_<nbl::InputState>(m, "InputState")
      .def_readonly("info", &nbl::InputState::info)
      .def_readonly("given", &nbl::InputState::given)
      .def_readonly("asked", &nbl::InputState::asked)
      .def_readonly("accepted", &nbl::InputState::accepted);
  m.def("input_help", [] { return nbl::input_help(nbl::Naming::Keyword); });
  m.def("describe", [](bool metric) {
    return nbl::Inputs(metric ? nbl::Units::Metric : nbl::Units::Imperial, nbl::Naming::Keyword)
        .describe();
  });

  py::class_<nbl::Run>(m, "Run",
                       "One run: every value of nblsweep's JSON Lines row by its key, as "
                       "attributes or items (r.NBLTRUE, r[\"NBLTRUE_m/s\"]); a value is the "
                       "page's value as printed, a numpy.float32, None where the page prints "
                       "none; .verdict the verdict's word, .page the results page as nblcalc "
                       "prints it, .as_dict() every value.")
      .def_property_readonly("names", &nbl::Run::names)
      .def("__getitem__", &value_of)
      .def("__getattr__",
           [](const nbl::Run& r, const std::string& name) {
             try {
               return value_of(r, name);
             } catch (const std::out_of_range& e) {
               // Python's hasattr and getattr with a default recognise only AttributeError, so the
               // lookup failure is translated. This function runs only after ordinary lookup
               // fails, so the properties below do not pass through it.
               throw py::attribute_error(e.what());
             }
           })
      .def("as_dict",
           [](const nbl::Run& r) {
             py::dict values;
             for (const std::string& name : r.names()) values[py::str(name)] = value_of(r, name);
             return values;
           })
      .def("__repr__",
           [](const nbl::Run& r) {
             std::string text = "Run(";
             for (const char* name :
                  {"NBLM79", "NBLTRUE", "NBLNF", "PENMODE", "VTN", "VERDICT", "EX", "VR"}) {
               // "Run(" is 4 characters long, so the separator is skipped before the first value
               // and added before the others.
               if (text.size() > 4) text += ", ";
               text += std::string(name) + "=" + py::repr(value_of(r, name)).cast<std::string>();
             }
             return text + ")";
           })
      .def_property_readonly("verdict", &nbl::Run::verdict)
      .def_property_readonly("page", &nbl::Run::page)
      .def_property_readonly("metric", &nbl::Run::metric);

  // The module's one calculator, kept by the module; nbl.run is called often, so it is a
  // function of its own, its docstring the inputs' table.
  auto* calculator = new nbl::Calculator();
  // The `run` function below captures only the bare pointer; this attribute owns the calculator
  // and deletes it when the module lets go of the capsule.
  m.attr("_calculator") =
      py::capsule(calculator, [](void* c) { delete static_cast<nbl::Calculator*>(c); });
  std::string doc =
      "run(**inputs) -> Run\n\nOne run with these inputs, exactly as a point of nblsweep: every "
      "value of its row and its results page. metric=True for inputs and values in mm, kg and "
      "m/s.\n\nInputs (keyword arguments):\n";
  doc += nbl::input_help(nbl::Naming::Keyword);
  m.def(
      "run",
      [calculator](py::kwargs kwargs) {
        bool metric = false;
        if (kwargs.contains("metric")) {
          metric = py::bool_(kwargs["metric"]);
          // `metric` chooses the units and is no input, so it is removed before inputs_of would
          // pass it on by name. The dictionary was made for this call, so the caller's own is
          // unchanged.
          PyDict_DelItemString(kwargs.ptr(), "metric");
        }
        return take(calculator->run(inputs_of(kwargs, metric)));
      },
      doc.c_str());

  py::class_<nbl::Calculator>(m, "Calculator")
      .def(py::init<>())
      .def(
          "run",
          [](const nbl::Calculator& c, const py::dict& kwargs, bool metric) {
            return take(c.run(inputs_of(kwargs, metric)));
          },
          py::arg("inputs"), py::arg("metric"))
      .def("runs",
           [](const nbl::Calculator& c, const py::dict& fixed, const py::dict& arrays, bool metric,
              std::vector<std::string> columns, std::size_t jobs, const std::string& solve) {
             // Declared before the request so that it is destroyed after it, and outside the
             // unlocked block so that the array references are released with the lock held.
             std::vector<py::array_t<double>> held;
             nbl::RunsRequest request =
                 runs_request(fixed, arrays, metric, std::move(columns), jobs, solve, held);
             // The arrays made empty, not filled: each thread touches its own share first.
             const nbl::Runs layout = take(c.runs_layout(request));
             const std::vector<py::ssize_t> shape(layout.shape.begin(), layout.shape.end());
             // The product starts at 1, so a shape without dimensions counts as one point, while
             // an extent of 0 gives none. Shape {2, 3} gives 6.
             std::size_t points = 1;
             for (std::size_t extent : layout.shape) points *= extent;
             const bool with_verdicts = std::find(layout.names.begin(), layout.names.end(),
                                                  "VERDICT") != layout.names.end();
             const ColumnMemory memory(layout.names.size(), points, with_verdicts);
             py::dict values;
             for (std::size_t c = 0; c < layout.names.size(); ++c) {
               // The verdicts are words, from an array of their own.
               if (layout.names[c] == "VERDICT") {
                 // `into` runs parallel to layout.names, so the verdict's place is filled with a
                 // null pointer; leaving it out would shift every later column by one.
                 request.into.push_back(nullptr);
                 continue;
               }
               request.into.push_back(memory.column(c));
               values[py::str(layout.names[c])] = memory.array(memory.column(c), shape);
             }
             py::object verdicts = py::none();
             if (with_verdicts) {
               request.verdicts_into = memory.verdicts();
               verdicts = memory.array(request.verdicts_into, shape);
             }
             // The result is declared outside the block, with a fault as its starting value, so
             // that it survives the unlocked part. Only plain memory is touched without the lock;
             // take comes after it is held again, because raising needs Python.
             nbl::Result<nbl::Runs> result = nbl::Fault{};
             {
               py::gil_scoped_release free;
               result = c.runs(request);
             }
             // The value is dropped, as the numbers are already in the mapped columns; this call
             // is here to raise a fault.
             take(std::move(result));
             return py::make_tuple(layout.names, values, verdicts, nbl::Runs::verdict_words());
           })
      .def("sweep_text",
           [](const nbl::Calculator& c, const py::dict& fixed, const py::dict& arrays, bool metric,
              const std::string& solve, std::size_t jobs) {
             std::vector<py::array_t<double>> held;
             const nbl::RunsRequest request =
                 runs_request(fixed, arrays, metric, {}, jobs, solve, held);
             const nbl::SweepRequest sweep = take(nbl::sweep_of(request, true));
             nbl::SweepOutput out;
             {
               py::gil_scoped_release free;
               out = take(c.sweep(sweep));
             }
             // The command line is made from a copy with the chart off, so it gives the table
             // alone, without the --svg arguments, although this call returned both.
             nbl::SweepRequest table = sweep;
             table.chart = false;
             return py::make_tuple(out.table, out.svg, nbl::sweep_command_line(table));
           })
      .def("zone", [](const nbl::Calculator& c, const py::dict& projectile, bool metric,
                      const py::dict& ship) {
        nbl::ZoneRequest r;
        r.projectile = inputs_of(projectile, metric);
        const py::object table = ship["range_table"];
        if (py::isinstance<py::str>(table)) {
          r.range_table = table.cast<std::string>();
        } else {
          // Columns have no path, so this fixed name stands for the table in messages and in the
          // command line.
          r.range_table = "range_table";
          std::vector<nbl::TableColumn> columns;
          for (const auto& [name, column] : table.cast<py::dict>()) {
            nbl::TableColumn t{py::str(name).cast<std::string>(), {}, {}};
            if (py::isinstance<py::array>(column)) {
              const py::array_t<double> numbers = py::array_t<double>::ensure(column);
              t.numbers.assign(numbers.data(), numbers.data() + numbers.size());
            } else {
              // A column that is no NumPy array must be a sequence of strings; a plain list of
              // numbers fails this conversion and raises.
              t.texts = column.cast<std::vector<std::string>>();
            }
            columns.push_back(std::move(t));
          }
          r.range_table_columns = std::move(columns);
        }
        // Treats a missing key and None alike, as not given; another value that cannot be
        // converted to a double raises.
        const auto number = [&ship](const char* key) -> std::optional<double> {
          if (!ship.contains(key) || ship[key].is_none()) return std::nullopt;
          return ship[key].cast<double>();
        };
        for (const auto& [key, plate] : {std::pair{"belt", &r.belt}, std::pair{"deck", &r.deck}}) {
          // The thickness decides whether the plate exists: without "belt", its "belt_quality" and
          // "belt_elongation" are not looked at. With belt=12 alone, the plate is 12 with both
          // other values unset.
          if (const std::optional<double> t = number(key))
            *plate = nbl::Plate{*t, number((std::string(key) + "_quality").c_str()),
                                number((std::string(key) + "_elongation").c_str())};
        }
        r.belt_incline = number("belt_incline").value_or(0);
        r.plan_angle = number("plan_angle").value_or(0);
        // Unlike the two angles, the step gets no default of 0: unset has a meaning of its own in
        // the request.
        r.step = number("step");
        r.chart = true;
        nbl::ZoneOutput out;
        {
          py::gil_scoped_release free;
          out = take(c.zone(r));
        }
        py::dict columns;
        for (std::size_t i = 0; i < out.columns.names.size(); ++i) {
          // The length is read before the vector is moved into to_array, which leaves the source
          // without its data.
          const std::size_t n = out.columns.numbers[i].size();
          if (out.columns.words[i].empty()) {
            columns[py::str(out.columns.names[i])] =
                to_array(std::move(out.columns.numbers[i]), {n});
          } else {
            columns[py::str(out.columns.names[i])] = out.columns.words[i];
          }
        }
        return py::make_tuple(out.table, out.summary, out.svg, columns, nbl::zone_command_line(r));
      });
}
