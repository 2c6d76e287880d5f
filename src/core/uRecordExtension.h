#pragma once
// A slot of a shared record that holds what sports keep of it, one record per record type, so
// that a sport keeps its own values without a field of its own in the shared record (an entry's,
// model/uInscriptionExtension; an event's parameters, rules/uEpreuvesParametres). The sport
// reaches its record through typed accessors in its folder.
// Copying the slot copies its records; a record never written reads as its default values.
// A record lives on the heap: a reference to it stays good while other records are added.

#include <memory>
#include <vector>

class TRecordExtension {
public:
    TRecordExtension() = default;
    TRecordExtension(const TRecordExtension &other) { copy(other); }
    TRecordExtension &operator=(const TRecordExtension &other)
    {
        if (this != &other) {
            records.clear();
            copy(other);
        }
        return *this;
    }
    TRecordExtension(TRecordExtension &&) noexcept = default;
    TRecordExtension &operator=(TRecordExtension &&) noexcept = default;
    ~TRecordExtension() = default;

    // The record, made with its default values at the first write.
    template <class T> T &get()
    {
        if (THolder<T> *h = holding<T>())
            return h->record;
        auto h = std::make_unique<THolder<T>>();
        T &record = h->record;
        records.push_back(std::move(h));
        return record;
    }
    // The record, or the default values of its type when the entry holds none.
    template <class T> const T &get() const
    {
        if (const THolder<T> *h = holding<T>())
            return h->record;
        static const T defaults{};
        return defaults;
    }
    template <class T> bool holds() const { return holding<T>() != nullptr; }
    bool empty() const { return records.empty(); }
    void reset() { records.clear(); }

    // Records of one type compare with their ==; a record the other side lacks must hold its
    // default values. A record of a type without == is never equal.
    bool operator==(const TRecordExtension &other) const { return covers(other) && other.covers(*this); }

private:
    struct IHolder {
        virtual ~IHolder() = default;
        virtual std::unique_ptr<IHolder> clone() const = 0;
        virtual const void *type() const = 0;
        virtual bool equals(const IHolder &other) const = 0;
        virtual bool isDefault() const = 0;
    };

    // Written without <concepts>, which moc cannot read in the headers it parses.
    template <class T> static constexpr bool kComparable = requires(const T &a, const T &b) { bool(a == b); };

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
            if constexpr (kComparable<T>)
                return other.type() == type() && static_cast<const THolder &>(other).record == record;
            else
                return false;
        }
        bool isDefault() const override
        {
            if constexpr (kComparable<T>)
                return record == T{};
            else
                return false;
        }
    };

    IHolder *holdingTag(const void *tag) const
    {
        for (const auto &h : records)
            if (h->type() == tag)
                return h.get();
        return nullptr;
    }

    template <class T> THolder<T> *holding() const { return static_cast<THolder<T> *>(holdingTag(typeTag<T>())); }

    // Every record here has its equal there, or default values where there is none.
    bool covers(const TRecordExtension &other) const
    {
        for (const auto &h : records) {
            const IHolder *o = other.holdingTag(h->type());
            if (o ? !h->equals(*o) : !h->isDefault())
                return false;
        }
        return true;
    }

    void copy(const TRecordExtension &other)
    {
        records.reserve(other.records.size());
        for (const auto &h : other.records)
            records.push_back(h->clone());
    }

    // Most slots hold one record, of their sport.
    std::vector<std::unique_ptr<IHolder>> records;
};
