#pragma once
// A sport's own values on an entry: one slot of rInscription that holds a record of the
// sport's type, so that a sport keeps what only it knows of an entry without a field of
// its own in the shared record. The sport reaches it through a typed accessor in its
// folder (for instance `recXxx &xxxOf(rInscription &r) { return r.extension.get<recXxx>(); }`).
// Copying an entry copies the record; an empty slot reads as the record's default values.

#include <concepts>
#include <memory>

class TInscriptionExtension {
public:
    TInscriptionExtension() = default;
    TInscriptionExtension(const TInscriptionExtension &other) : value(other.value ? other.value->clone() : nullptr) {}
    TInscriptionExtension &operator=(const TInscriptionExtension &other)
    {
        if (this != &other)
            value = other.value ? other.value->clone() : nullptr;
        return *this;
    }
    TInscriptionExtension(TInscriptionExtension &&) noexcept = default;
    TInscriptionExtension &operator=(TInscriptionExtension &&) noexcept = default;
    ~TInscriptionExtension() = default;

    // The record, made with its default values at the first write. An entry belongs to one
    // sport: a record of another type in the slot is replaced.
    template <class T> T &get()
    {
        if (THolder<T> *h = holding<T>())
            return h->record;
        auto h = std::make_unique<THolder<T>>();
        T &record = h->record;
        value = std::move(h);
        return record;
    }
    // The record, or the default values of its type when the slot holds none.
    template <class T> const T &get() const
    {
        if (const THolder<T> *h = holding<T>())
            return h->record;
        static const T defaults{};
        return defaults;
    }
    template <class T> bool holds() const { return holding<T>() != nullptr; }
    bool empty() const { return !value; }
    void reset() { value.reset(); }

    // Records of one type compare with their ==; an empty slot equals default values. Records
    // of different types, or of a type without ==, are unequal unless both slots are empty.
    bool operator==(const TInscriptionExtension &other) const
    {
        if (!value || !other.value)
            return value ? value->isDefault() : (!other.value || other.value->isDefault());
        return value->equals(*other.value);
    }

private:
    struct IHolder {
        virtual ~IHolder() = default;
        virtual std::unique_ptr<IHolder> clone() const = 0;
        virtual const void *type() const = 0;
        virtual bool equals(const IHolder &other) const = 0;
        virtual bool isDefault() const = 0;
    };

    // One address per record type: the slot needs no run-time type information.
    template <class T> static const void *typeTag()
    {
        static const char tag = 0;
        return &tag;
    }

    template <class T> struct THolder final : IHolder {
        T record{};
        std::unique_ptr<IHolder> clone() const override { return std::make_unique<THolder>(*this); }
        const void *type() const override { return typeTag<T>(); }
        bool equals(const IHolder &other) const override
        {
            if constexpr (std::equality_comparable<T>)
                return other.type() == type() && static_cast<const THolder &>(other).record == record;
            else
                return false;
        }
        bool isDefault() const override
        {
            if constexpr (std::equality_comparable<T>)
                return record == T{};
            else
                return false;
        }
    };

    template <class T> THolder<T> *holding() const
    {
        return value && value->type() == typeTag<T>() ? static_cast<THolder<T> *>(value.get()) : nullptr;
    }

    std::unique_ptr<IHolder> value;
};
