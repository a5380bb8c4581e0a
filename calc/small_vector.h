// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vector whose first N elements live inside it (on the caller's frame) and the rest
// on the heap. The engine's short stacks (the evaluator's frames, open brackets, nodes
// being released) stay off the heap for ordinary formulas and still grow for any
// depth. Growing moves only the elements beyond the first N.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vantilo::calc_detail {

template <typename T, std::size_t N>
class SmallVector {
public:
    SmallVector() {}
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;
    ~SmallVector() { clear(); }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

    T& operator[](std::size_t i) { return i < N ? near_.items[i] : far_[i - N]; }
    const T& operator[](std::size_t i) const { return i < N ? near_.items[i] : far_[i - N]; }
    T& back() { return (*this)[size_ - 1]; }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (size_ < N) {
            T* item = std::construct_at(&near_.items[size_], std::forward<Args>(args)...);
            ++size_;
            return *item;
        }
        ++size_;
        return far_.emplace_back(std::forward<Args>(args)...);
    }
    void push_back(const T& value) { emplace_back(value); }
    // Room for n elements in all, so that growing up to n moves nothing.
    void reserve(std::size_t n) {
        if (n > N) far_.reserve(n - N);
    }
    // Grows to n elements, each new one a copy of value.
    void grow(std::size_t n, const T& value) {
        reserve(n);
        while (size_ < n) emplace_back(value);
    }
    void pop_back() {
        --size_;
        if (size_ >= N)
            far_.pop_back();
        else
            std::destroy_at(&near_.items[size_]);
    }
    void clear() {
        while (size_ > 0) pop_back();
    }

private:
    // Raw room for N elements: only the first size_ of them are constructed.
    union Near {
        Near() {}
        ~Near() {}
        T items[N];
    };
    Near near_;
    std::vector<T> far_;
    std::size_t size_ = 0;
};

}  // namespace vantilo::calc_detail
