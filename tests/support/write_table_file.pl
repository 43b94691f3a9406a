# write_table_file.pl FILE FIELDS RECORD...: the fields, and each record's values, tab-separated.
use strict;
use Encode qw(from_to);
use XBase;

my ($file, $layout, @records) = @ARGV;
my @fields = map { [split ' '] } split /\t/, $layout;
my $table = XBase->create(
    name           => $file,
    field_names    => [map { $_->[0] } @fields],
    field_types    => [map { $_->[1] } @fields],
    field_lengths  => [map { $_->[2] } @fields],
    field_decimals => [map { $_->[3] } @fields],
) or die XBase->errstr;

for my $number (0 .. $#records) {
    from_to($records[$number], 'UTF-8', 'cp1252');
    my @values = map { length ? $_ : undef } split /\t/, $records[$number], -1;
    $table->set_record($number, @values[0 .. $#fields]) or die $table->errstr;
    $table->delete_record($number) if @values > @fields;
}
$table->close;
