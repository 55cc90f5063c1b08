#pragma once
// A console setting changed for the life of a scope and given back as it
// was when the scope ends.
//
//     xTest::eSetting<int> mip("r_grassTransparentMIP", 2);
//     ...                                    // the setting reads 2 here
#include <typeinfo>

#include "base/set.h"

namespace xTest {

template <class T>
class eSetting {
public:
    eSetting(const char* name, T value)
        : set_(static_cast<xSet::eSet<T>*>(xSet::Search(name, &typeid(T)))), saved_(set_->Value())
    {
        set_->Value() = value;
    }
    ~eSetting() { set_->Value() = saved_; }
    eSetting(const eSetting&) = delete;
    eSetting& operator=(const eSetting&) = delete;

private:
    xSet::eSet<T>* set_;
    T saved_;
};

}  // namespace xTest
